#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Button;
class Text;

// The story told on the first launch, line by line, until the player taps it away.
class StoryView : public Behaviour {
 public:
  static constexpr float kLineDelay = 1.3f;
  static constexpr float kFadeSeconds = 1;

  void Bind(Fields& field) override;
  void Start() override;

  void Init();

 private:
  void Close();

  Handle<Button> button;
  Handle<Text> text_click;
  Handle<Text> text1;
};

}  // namespace Lumenfall
