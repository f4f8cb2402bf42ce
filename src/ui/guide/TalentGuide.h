#pragma once

#include "engine/core/Handle.h"
#include "ui/guide/TutorialForm.h"

// The two talent guides: the first hero's first talent point, and later its skill details. Each keeps its progress
// under its own talent key; a guide cut off while it showed runs again from its first step.
namespace Lumenfall {

class Button;

// Points at the hero page's talent button.
class TalentTutorialUIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Routine WaitForTheTree();

  Handle<Button> m_watched;
};

// Inside the talent tree.
class TalentTutorial1UIForm : public TutorialForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void AddClose();
};

// A talent guide was asked for, or cut off while it showed, and no guide is open: the hero page asks for it again.
bool TalentGuideWaiting();

}  // namespace Lumenfall
