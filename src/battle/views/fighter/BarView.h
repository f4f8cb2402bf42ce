#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Image;
class Slider;
class Text;

// A fighter's health or mana. The slider shows the value at once, and the fill trails behind it after a blow.
class BarView : public Behaviour {
 public:
  void Bind(Fields& field) override;

  // All three drop the fraction.
  void SetMax(float value);
  void SetCurrent(float value);
  void SetShieldValue(float value);

  float Max() const { return max; }
  float ShieldValue() const { return shieldValue; }

  void SetFillHp();
  void DamageFillHp();

 private:
  float Share(float value) const { return max > 0 ? value / max : 0; }
  void Redraw();

  Handle<Slider> slider;
  Handle<Text> text;
  Handle<Image> fill;
  Handle<Image> shield;
  float max = 0;
  float current = 0;
  float shieldValue = 0;
  Task fillTween;
};

}  // namespace Lumenfall
