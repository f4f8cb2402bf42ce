#include "ui/guide/TalentGuide.h"

#include <algorithm>

#include "data/CacheDataTableComponent.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideHole.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(TalentTutorialUIForm);
LUMENFALL_BEHAVIOUR(TalentTutorial1UIForm);

namespace {

constexpr char kTree[] = "Popup/DowerUIForm";

int FirstHeroPoints() {
  const std::vector<int>& hired = GameEntry::Character->GetCharacterIdList();
  return hired.empty() ? 0 : GameEntry::Character->GetCharacterSurplusTalentPoint(hired.front());
}

// Asked for, or cut off while it showed.
bool Waiting(std::string_view key) {
  const int value = GuideStage::Get(key);
  return value == GuideStage::kTalentAsked || value == GuideStage::kTalentShowing;
}

// Ends whichever talent guide waits or runs, for good.
void GiveUpWaitingGuides() {
  for (std::string_view key : {GuideStage::kTalent1Key, GuideStage::kTalent2Key}) {
    if (Waiting(key)) GuideStage::Set(key, GuideStage::kTalentOver);
  }
}

// The talent button opens the selected hero's own tree, once that hero has the level for it.
bool CanOpenOwnTree(int hero) {
  const CharacterData* record = GameEntry::Character->Get(hero);
  return record && record->level >= GameEntry::MyCDT->GetClientConfig().GiftUnlock;
}

}  // namespace

bool TalentGuideWaiting() {
  if (!Waiting(GuideStage::kTalent1Key) && !Waiting(GuideStage::kTalent2Key)) return false;
  const auto forms = GameEntry::UI->GetAllLoadedUIForms();
  return std::ranges::none_of(forms, [](const UIFormLogic* form) { return dynamic_cast<const TutorialForm*>(form); });
}

// --- TalentTutorialUIForm ---

void TalentTutorialUIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void TalentTutorialUIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  m_watched = nullptr;
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat(GuideStage::TalentShowing(GuideStage::kTalent1Key) ? "GiftGuide1_2" : "GiftGuide2_2");
    UIExtension::OpenPopup("TalentTutorial1");
    Close();
  });
  // With no hero, or no point left to the first hero, there is nothing to show: the guide is over.
  const CharacterComponent& heroes = *GameEntry::Character;
  const int points = FirstHeroPoints();
  if (heroes.GetCharacterIdList().empty() || points == 0) {
    GiveUpWaitingGuides();
    return Close();
  }
  if (points > 1 && !GuideStage::Has(GuideStage::kTalent1Key)) {
    GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentAsked);
    GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentPutOff);
  }
  // One guide at a time, the first point before the skills. Only this popup's opening starts a guide showing, so one
  // that shows already was cut off, by a kill or by a tree that never opened: it starts again from its first step.
  const bool firstPoint = Waiting(GuideStage::kTalent1Key);
  if (!firstPoint && !Waiting(GuideStage::kTalent2Key)) return Close();
  // The guide runs for the selected hero, whose tree the talent button opens, when it can open that tree and, for the
  // first point, has one to spend. Otherwise it stands aside and is asked again at the next visit of the hero page.
  const int selected = heroes.GetCurrentSelectedId();
  if (!CanOpenOwnTree(selected) || (firstPoint && heroes.GetCharacterSurplusTalentPoint(selected) == 0)) {
    return Close();
  }
  if (firstPoint) {
    // The skill guide waits its turn rather than mixing its steps into this one.
    if (GuideStage::TalentShowing(GuideStage::kTalent2Key)) {
      GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentAsked);
    }
    GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentShowing);
    Stat("GiftGuide1_1");
    Speak("UI/Tutorial12");
  } else {
    Stat("GiftGuide2_1");
    GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentShowing);
    Speak("UI/Tutorial15");
  }
}

// The talent button may come on screen only after the guide opens, as the page slides in.
void TalentTutorialUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  TutorialForm::OnUpdate(elapseSeconds, realElapseSeconds);
  Node* target = mask1 ? mask1->Require<GuideHole>().FindTarget() : nullptr;
  auto* button = target ? target->Get<Button>() : nullptr;
  if (!button || button == m_watched.Get()) return;
  m_watched = button;
  button->Clicked.Connect(WhileOpen(), [this] { StartRoutine(WaitForTheTree()); });
}

// The tree's opening moves the guide on, however long it takes to load. A tap that asked for no tree lets the player
// out; the guide is asked again at the next visit of the hero page.
Routine TalentTutorialUIForm::WaitForTheTree() {
  co_await NextFrame();
  while (UIExtension::IsLoadingUIForm(kTree)) co_await NextFrame();
  if (!UIExtension::HasUIForm(kTree)) Close();
}

// --- TalentTutorial1UIForm ---

void TalentTutorial1UIForm::Bind(Fields& field) {
  TutorialForm::Bind(field);
  field.Action("AddClose", this, &TalentTutorial1UIForm::AddClose);
}

void TalentTutorial1UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void TalentTutorial1UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(WhileOpen(), [this] {
    if (GuideStage::TalentShowing(GuideStage::kTalent1Key)) {
      Stat("GiftGuide1_4");
      Stat("GiftGuide1_5");
      GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentOver);
      Speak("UI/Tutorial14");
      Show(finger, false);
      Show(mask1, false);
      Show(topMask, true);
    } else if (GuideStage::TalentShowing(GuideStage::kTalent2Key)) {
      Stat("GiftGuide2_4");
      GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentOver);
      Close();
    }
  });
  Show(topMask, false);
  Show(mask1, true);
  Show(finger, true);
  Show(mask3, false);
  Show(finger3, false);
  if (GuideStage::TalentShowing(GuideStage::kTalent1Key)) {
    Stat("GiftGuide1_3");
    Speak("UI/Tutorial13");
  }
  if (GuideStage::TalentShowing(GuideStage::kTalent2Key)) {
    Stat("GiftGuide2_3");
    Speak("UI/Tutorial16");
    Show(finger, false);
    Show(mask1, false);
    Show(mask3, true);
    Show(finger3, true);
  }
}

void TalentTutorial1UIForm::AddClose() {
  Stat("GiftGuide1_6");
  Close();
}

}  // namespace Lumenfall
