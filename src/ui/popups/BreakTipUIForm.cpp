/*
 * Puts a question whose two answers are callbacks supplied by the opener; data of another type
 * leaves both empty, and either button then only closes the popup.
 */
#include "ui/popups/BreakTipUIForm.h"

#include "engine/scene/Fields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BreakTipUIForm);

void BreakTipUIForm::Bind(Fields& field) {
  BannerTipForm::Bind(field);
  field.Action("Confirm", [this] { Answer(m_data.ConfirmCallBack); });
  field.Action("Cancel", [this] { Answer(m_data.CanCelCallBack); });
}

void BreakTipUIForm::OnOpen(const std::any& userData) {
  BannerTipForm::OnOpen(userData);
  m_data = UserDataAs<BreakTipUIFormData>(userData).value_or(BreakTipUIFormData{});
}

void BreakTipUIForm::Answer(const std::function<void(BreakTipUIForm&)>& callback) {
  // Runs before Close(), so the callback is handed the form before it closes.
  if (callback) callback(*this);
  Close();
}

}  // namespace Lumenfall
