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

}  // namespace Lumenfall
