#pragma once

namespace Lumenfall {

class Button;

// The hero info panel also derives from this; the bag finds it in the scene.
class DismantleBonusSource {
 public:
  virtual ~DismantleBonusSource() = default;
  // The share of extra diamonds that the selected hero gets; 0 with no hero.
  virtual float DiamondSplit() const = 0;
};

// For a page with a bag: shows its <BreakMask> during dismantle mode, and lets a tap on it end the mode.
void ConnectBreakMask(Button& mask);

}  // namespace Lumenfall
