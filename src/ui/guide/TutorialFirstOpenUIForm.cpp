/*
 * OnOpen fills in the hint and ties closing to the pointer's release, while OnResume starts the
 * blinking prompt, which the blink's own flag limits to one start.
 */
#include "ui/guide/TutorialFirstOpenUIForm.h"

#include <string>

#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(TutorialFirstOpenUIForm);

void TutorialFirstOpenUIForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("desc", desc);
  field("text_click", text_click);
}

void TutorialFirstOpenUIForm::OnOpen(const std::any& userData) {
  UGuiForm::OnOpen(userData);
  // User data that holds no string shows an empty hint.
  desc->SetText(UserDataAs<std::string>(userData).value_or(""));
  Engine::Current().Pointer().Released.Connect(WhileOpen(), [this] { Close(); });
}

void TutorialFirstOpenUIForm::OnResume() {
  UGuiForm::OnResume();
  m_blink.Start(*this, text_click);
}

}  // namespace Lumenfall
