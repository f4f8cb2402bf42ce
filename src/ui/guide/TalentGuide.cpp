#include "ui/guide/TalentGuide.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "framework/event/EventComponent.h"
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

constexpr int kAsked = 1;
constexpr int kShowing = 2;
constexpr int kOver = 3;
constexpr int kPutOff = 100;
// Long enough for the talent tree to load and open.
constexpr float kTreeOpensWithin = 1.5f;

int FirstHeroPoints() {
  const std::vector<int>& hired = GameEntry::Character->GetCharacterIdList();
  return hired.empty() ? 0 : GameEntry::Character->GetCharacterSurplusTalentPoint(hired.front());
}

bool Showing(std::string_view key) { return GuideStage::Get(key) == kShowing; }

// Ends whichever talent guide is running, for good.
void GiveUpRunningGuide() {
  for (std::string_view key : {GuideStage::kTalent1Key, GuideStage::kTalent2Key}) {
    const int value = GuideStage::Get(key);
    if (value == kAsked || value == kShowing) GuideStage::Set(key, kOver);
  }
}

}  // namespace

// --- TalentTutorialUIForm ---

void TalentTutorialUIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
}

void TalentTutorialUIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat(Showing(GuideStage::kTalent1Key) ? "GiftGuide1_2" : "GiftGuide2_2");
    UIExtension::OpenPopup("TalentTutorial1");
    Close();
  });
  // With no hero, no point to spend, or another hero selected, the talent button cannot lead where the guide says: the
  // guide does not stand in the way.
  // Only this popup's opening starts a talent guide showing, so one that shows already was cut off when the game
  // ended; it is over, and does not mix its steps into the guide that opens now.
  for (std::string_view key : {GuideStage::kTalent1Key, GuideStage::kTalent2Key}) {
    if (Showing(key)) GuideStage::Set(key, kOver);
  }
  const CharacterComponent& heroes = *GameEntry::Character;
  const int points = FirstHeroPoints();
  if (heroes.GetCharacterIdList().empty() || points == 0 ||
      heroes.GetCurrentSelectedId() != heroes.GetCharacterIdList().front()) {
    GiveUpRunningGuide();
    return Close();
  }
  if (points > 1 && !GuideStage::Has(GuideStage::kTalent1Key)) {
    GuideStage::Set(GuideStage::kTalent1Key, kAsked);
    GuideStage::Set(GuideStage::kTalent2Key, kPutOff);
  }
  if (GuideStage::Get(GuideStage::kTalent1Key) == kAsked) {
    GuideStage::Set(GuideStage::kTalent1Key, kShowing);
    Stat("GiftGuide1_1");
    Speak("UI/Tutorial12");
  }
  if (GuideStage::Get(GuideStage::kTalent2Key) == kAsked) {
    Stat("GiftGuide2_1");
    GuideStage::Set(GuideStage::kTalent2Key, kShowing);
    Speak("UI/Tutorial15");
  }
  // The talent button opens the tree of the hero who is selected, which may be one without the unlock level.
  if (Node* target = mask1 ? mask1->Require<GuideHole>().FindTarget() : nullptr) {
    if (auto* button = target->Get<Button>()) {
      button->Clicked.Connect(WhileOpen(), [this] { StartRoutine(LetOutUnlessTheTreeOpens()); });
    }
  }
}

Routine TalentTutorialUIForm::LetOutUnlessTheTreeOpens() {
  co_await WaitSeconds(kTreeOpensWithin);
  GiveUpRunningGuide();
  Close();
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
    if (Showing(GuideStage::kTalent1Key)) {
      Stat("GiftGuide1_4");
      Stat("GiftGuide1_5");
      GuideStage::Set(GuideStage::kTalent1Key, kOver);
      Speak("UI/Tutorial14");
      Show(finger, false);
      Show(mask1, false);
      Show(topMask, true);
    } else if (Showing(GuideStage::kTalent2Key)) {
      Stat("GiftGuide2_4");
      GuideStage::Set(GuideStage::kTalent2Key, kOver);
      Close();
    }
  });
  Show(topMask, false);
  Show(mask1, true);
  Show(finger, true);
  Show(mask3, false);
  Show(finger3, false);
  if (Showing(GuideStage::kTalent1Key)) {
    Stat("GiftGuide1_3");
    Speak("UI/Tutorial13");
  }
  if (Showing(GuideStage::kTalent2Key)) {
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
