#pragma once

#include "ui/guide/TutorialForm.h"

// The two talent guides: the first hero's first talent point, and later its skill details. Their progress is kept
// under "TalentTutorial1" and "TalentTutorial2", which only rise.
namespace Lumenfall {

// Points at the hero page's talent button.
class TalentTutorialUIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Routine LetOutUnlessTheTreeOpens();
};

// Inside the talent tree.
class TalentTutorial1UIForm : public TutorialForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void AddClose();
};

}  // namespace Lumenfall
