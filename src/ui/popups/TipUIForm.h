#pragma once

#include "ui/form/UGuiForm.h"

namespace Lumenfall {

class Text;

// The toast: its text rises for a second and is gone.
class TipUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;
  void OnResume() override;

 private:
  Routine ExcuteMove();

  Handle<Node> m_recttfParent;
  Handle<Text> m_txtTip;
};

}  // namespace Lumenfall
