#include "ui/guide/NewPlayerGuide.h"

#include "engine/scene/Fields.h"
#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideHole.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(TutorialUIForm);
LUMENFALL_BEHAVIOUR(RecruitTutorialUIForm);
LUMENFALL_BEHAVIOUR(Tutorial1UIForm);
LUMENFALL_BEHAVIOUR(Tutorial2UIForm);
LUMENFALL_BEHAVIOUR(Tutorial3UIForm);
LUMENFALL_BEHAVIOUR(Tutorial4UIForm);
LUMENFALL_BEHAVIOUR(SelectForceTutorialUIForm);
LUMENFALL_BEHAVIOUR(Tutorial5UIForm);

namespace {

constexpr float kShortGlide = 420;
// Where the recruit guide points: the recruit popup's first hero on its first appearance, the hero choice popup's
// first hero on its second.
constexpr const char* kRecruitRow = "CallHeroUIForm/CallHeroItem/m_btnSelected";
constexpr const char* kChoiceRow = "SelectHeroUIForm/SelectHeroItem/m_btnSelected";

template <class Handler>
void OnStepDone(const Tracked* owner, Handler handler) {
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(owner, handler);
}

void Aim(const Handle<Node>& layer, const char* target) {
  if (GuideHole* hole = layer ? layer->Get<GuideHole>() : nullptr) hole->SetTarget(target);
}

}  // namespace

// --- TutorialUIForm ---

void TutorialUIForm::Bind(Fields& field) {
  TutorialForm::Bind(field);
  field.Action("HidePainting", this, &TutorialUIForm::HidePainting);
}

void TutorialUIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void TutorialUIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_1");
  m_stageWritten = false;
  Speak("UI/Tutorial1");
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_6");
    UIExtension::OpenPopup("RecruitTutorialUIForm");
    Close();
  });
}

// The first stage is written in the first update after opening rather than on opening. The adventure slots write the
// stage that ends the guide when they start; they were made with the main view, which asked for this popup, so they
// were running when this frame began, and the scene starts everything that runs before it updates anything. The slots'
// write therefore always comes first.
void TutorialUIForm::Update() {
  if (m_stageWritten) return;
  m_stageWritten = true;
  GuideStage::Set(GuideStage::kRecruit);
  // A hero hired before the game was killed, ahead of the guide's own note of it: the recruit is done already.
  if (!GameEntry::Character->GetCharacterIdList().empty()) {
    GuideStage::Set(GuideStage::kRecruitedKey, 1);
    UIExtension::OpenPopup("Tutorial1UIForm");
    Close();
  }
}

void TutorialUIForm::HidePainting() {
  if (count == 0) {
    count = 1;
    Stat("NewGuide_2");
    Stat("NewGuide_3");
    Speak("UI/Tutorial17");
  } else if (count == 1) {
    count = 2;
    Stat("NewGuide_4");
    Stat("NewGuide_5");
    Speak("UI/Tutorial18");
    MovePainting(200);
    Show(tips, false);
    Show(topMask, false);
    Show(mask, true);
    Show(finger, true);
  }
}

// --- RecruitTutorialUIForm ---

void RecruitTutorialUIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Speak("UI/Tutorial19");
  Stat("NewGuide_7");
  const bool choosing = GuideStage::Is(GuideStage::kChooseHero);
  Aim(mask1, choosing ? kChoiceRow : kRecruitRow);
  if (choosing) {
    MovePainting(300);
    Stat("NewGuide_23");
    Speak("UI/Tutorial21");
  }
  OnStepDone(WhileOpen(), [this] {
    if (GuideStage::Is(GuideStage::kChooseHero)) {
      Stat("NewGuide_24");
      UIExtension::OpenPopup("Tutorial5UIForm");
    } else {
      Stat("NewGuide_8");
      GuideStage::Set(GuideStage::kRecruitedKey, 1);
      UIExtension::OpenPopup("Tutorial1UIForm");
    }
    Close();
  });
}

// --- Tutorial1UIForm ---

void Tutorial1UIForm::Bind(Fields& field) {
  TutorialForm::Bind(field);
  field.Action("HidePainting", this, &Tutorial1UIForm::HidePainting);
}

void Tutorial1UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Glide(finger, kGlide);
}

void Tutorial1UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_9");
  Speak("UI/Tutorial2");
  Show(topMask, false);
  Show(tips, false);
  Show(mask, true);
  MovePainting(-300);
  Show(finger, true);
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_10");
    UIExtension::OpenPopup("Tutorial2UIForm");
    Close();
  });
}

void Tutorial1UIForm::HidePainting() {
  Speak("UI/Tutorial2");
  Show(tips, false);
  Show(Painting, false);
  MovePainting(-300);
  Show(topMask, false);
  Invoke(kShowAgainSeconds, [this] {
    Show(mask, true);
    Show(Painting, true);
    Show(finger, true);
  });
}

// --- Tutorial2UIForm ---

void Tutorial2UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Glide(finger, kShortGlide);
}

void Tutorial2UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_11");
  GuideStage::Set(GuideStage::kFreeBox);
  Speak("UI/Tutorial3");
  EventComponent& events = *GameEntry::Event;
  // Any reward popup moves the step on, not only a box's.
  events.Subscribe<RequestOpenBoxTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Speak("UI/Tutorial4");
    Show(mask1, false);
    Show(finger, false);
    Show(tips, false);
    Show(Painting, false);
    Show(topMask, false);
    MovePainting(-500);
  });
  events.Subscribe<RequestCloseAwardTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat("NewGuide_13");
    Show(mask2, true);
    Show(Painting, true);
    Show(finger, true);
  });
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_14");
    UIExtension::OpenPopup("Tutorial3UIForm");
    Close();
  });
}

// --- Tutorial3UIForm ---

void Tutorial3UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

// The detail popup that the tap opens brings the next step itself.
void Tutorial3UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_15");
  GuideStage::Set(GuideStage::kTapPiece);
  Speak("UI/Tutorial5");
  GameEntry::Event->Subscribe<RequestOpenEquipTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat("NewGuide_16");
    Close();
  });
}

// --- Tutorial4UIForm ---

void Tutorial4UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger2);
  Glide(finger3, kShortGlide);
}

void Tutorial4UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_17");
  GuideStage::Set(GuideStage::kChooseHero);
  Speak("UI/Tutorial6");
  GameEntry::Event->Subscribe<RequestWearEquipTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat("NewGuide_19");
    Speak("UI/Tutorial7");
    Show(mask2, false);
    Show(finger2, false);
    Show(Painting, false);
    MovePainting(-350);
    Show(Painting, true);
    Show(mask3, true);
    Show(finger3, true);
  });
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_20");
    UIExtension::OpenPopup("SelectForceTutorialUIForm");
    Close();
  });
}

// --- SelectForceTutorialUIForm ---

void SelectForceTutorialUIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void SelectForceTutorialUIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_21");
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_22");
    UIExtension::OpenPopup("RecruitTutorialUIForm");
    Close();
  });
}

// --- Tutorial5UIForm ---

void Tutorial5UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void Tutorial5UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Stat("NewGuide_25");
  GuideStage::Set(GuideStage::kFirstFight);
  Speak("UI/Tutorial8");
  OnStepDone(WhileOpen(), [this] {
    Stat("NewGuide_26");
    Close();
  });
}

}  // namespace Lumenfall
