#pragma once

#include "engine/core/Handle.h"
#include "ui/form/UGuiForm.h"
#include "ui/guide/TapPromptBlink.h"

namespace Lumenfall {

class Text;

// A one-line hint on the first visit of a page or tab. It closes on the first release after it opens, wherever it
// falls. Its user data is the hint, already translated.
class TutorialFirstOpenUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;
  void OnResume() override;

 private:
  Handle<Text> desc;
  Handle<Text> text_click;
  TapPromptBlink m_blink;
};

// A hand that pulses between 0.8 and 1 of its size.
class GuideUIForm : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Update() override;

 private:
  Handle<Node> m_goMaskMain;
  Handle<Node> m_goMessage;
  Handle<Node> m_goHand;
};

}  // namespace Lumenfall
