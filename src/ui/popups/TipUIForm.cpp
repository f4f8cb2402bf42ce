/*
 * Shows a text passed as a std::string, raises it from its starting height and closes itself.
 */
#include "ui/popups/TipUIForm.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(TipUIForm);

void TipUIForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("m_recttfParent", m_recttfParent);
  field("m_txtTip", m_txtTip);
}

void TipUIForm::OnOpen(const std::any& userData) {
  UGuiForm::OnOpen(userData);
  m_txtTip->SetText(UserDataAs<std::string>(userData).value_or(""));
}

void TipUIForm::OnResume() {
  UGuiForm::OnResume();
  StartRoutine(ExcuteMove());
}

Routine TipUIForm::ExcuteMove() {
  constexpr float kRise = 200;
  // Time and progress are one number, as the rise lasts one second: at 0.5 the text stands at 100.
  // Starting from 0 also resets the height left by an earlier showing.
  for (float t = 0; t < 1; t += DeltaTime()) {
    m_recttfParent->SetLocalY(kRise * t);
    co_await NextFrame();
  }
  Close();
}

}  // namespace Lumenfall
