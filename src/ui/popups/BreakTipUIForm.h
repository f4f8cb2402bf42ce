#pragma once

#include "ui/form/PopupForm.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {

// Asks before a top-quality piece is dismantled.
class BreakTipUIForm : public BannerTipForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  void Answer(const std::function<void(BreakTipUIForm&)>& callback);

  BreakTipUIFormData m_data;
};

}  // namespace Lumenfall
