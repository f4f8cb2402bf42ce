#include "ui/popups/BreakTipUIForm.h"

#include "engine/scene/Fields.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BreakTipUIForm);

void BreakTipUIForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field.Action("Confirm", [this] { Answer(m_data.ConfirmCallBack); });
  field.Action("Cancel", [this] { Answer(m_data.CanCelCallBack); });
}

void BreakTipUIForm::OnOpen(const std::any& userData) {
  UGuiForm::OnOpen(userData);
  m_data = UserDataAs<BreakTipUIFormData>(userData).value_or(BreakTipUIFormData{});
}

void BreakTipUIForm::Answer(const std::function<void(BreakTipUIForm&)>& callback) {
  if (callback) callback(*this);
  Close();
}

}  // namespace Lumenfall
