#pragma once

#include "engine/core/Handle.h"
#include "ui/guide/TapPromptBlink.h"
#include "ui/guide/TutorialForm.h"

// The guides after the first fight: collecting its result, opening more boxes, and fighting on automatically.
namespace Lumenfall {

class Text;

class Tutorial6UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

class Tutorial7UIForm : public TutorialForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;
  void OnResume() override;
  void CloseTutorial();

 private:
  Handle<Text> text_click;
  TapPromptBlink m_blink;
};

// The adventure slot's auto-fight button closes it.
class Tutorial8UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
};

}  // namespace Lumenfall
