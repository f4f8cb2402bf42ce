#pragma once

#include "ui/form/PopupForm.h"

namespace Lumenfall {

class Image;
class Text;

// Music and sounds on or off, and which pieces are dismantled as soon as a box gives them.
class SettingUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  bool StretchesOnResume() const override { return true; }
  void UpdateUIData();
  void ToggleMute(std::string_view group);
  void SelectColor();
  void Check();

  Handle<Node> m_btnMusic;
  Handle<Node> m_btnSound;
  Handle<Text> m_txtVersion;
  Handle<Image> equImage;
  Handle<Text> m_txtChoice;
  Handle<Node> check;
};

}  // namespace Lumenfall
