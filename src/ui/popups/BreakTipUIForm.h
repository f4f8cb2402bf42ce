#pragma once

#include "ui/form/UGuiForm.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {

// Asks before a top-quality piece is dismantled.
class BreakTipUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  bool ShowsBanner() const override { return true; }
  bool StretchesOnResume() const override { return true; }
  void Answer(const std::function<void(BreakTipUIForm&)>& callback);

  BreakTipUIFormData m_data;
};

}  // namespace Lumenfall
