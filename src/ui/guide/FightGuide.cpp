/*
 * Drives three guide forms, each of which sets its GuideStage as it opens and marks its progress
 * with Stat. The first waits for the battle reward, changes what it points at, and on a close
 * request opens Tutorial7UIForm before closing itself. The second ends through its CloseTutorial
 * action, and the third marks both its opening and its closing.
 */
#include "ui/guide/FightGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Tutorial6UIForm);
LUMENFALL_BEHAVIOUR(Tutorial7UIForm);
LUMENFALL_BEHAVIOUR(Tutorial8UIForm);

// --- Tutorial6UIForm ---

void Tutorial6UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
  Glide(finger1, kGlide);
}

void Tutorial6UIForm::OnOpen(const std::any& userData) {
  // Must come first: WhileOpen() below hands out the owner that the base's opening makes.
  TutorialForm::OnOpen(userData);
  Stat("FightGuide_1");
  EventComponent& events = *GameEntry::Event;
  events.Subscribe<GetBattleRewardEventArgs>(WhileOpen(), [this] {
    // A reward that arrives at any other stage leaves the form as it is.
    if (!GuideStage::Is(GuideStage::kCollect)) return;
    Stat("FightGuide_2");
    Speak("UI/Tutorial10");
    Show(Painting, false);
    MovePainting(-300);
    Show(mask1, false);
    Show(finger, false);
    // Until the delay is over the painting, the first mask and the first finger stay hidden; then
    // the painting returns at its new place with the second mask and finger.
    Invoke(kShowAgainSeconds, [this] {
      Stat("FightGuide_3");
      Show(mask2, true);
      Show(Painting, true);
      Show(finger1, true);
    });
  });
  events.Subscribe<RequestCloseTutorialUIFromEventArgs>(WhileOpen(), [this] {
    Stat("FightGuide_4");
    UIExtension::OpenPopup("Tutorial7UIForm");
    Close();
  });
  GuideStage::Set(GuideStage::kCollect);
  Speak("UI/Tutorial9");
}

// --- Tutorial7UIForm ---

void Tutorial7UIForm::Bind(Fields& field) {
  TutorialForm::Bind(field);
  // A template may leave this text out.
  field.Optional("text_click", text_click);
  field.Action("CloseTutorial", this, &Tutorial7UIForm::CloseTutorial);
}

void Tutorial7UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  GuideStage::Set(GuideStage::kMoreBoxes);
  Stat("FightGuide_5");
}

void Tutorial7UIForm::OnResume() {
  TutorialForm::OnResume();
  // Started after the base's resume, which stops the form's routines, and so begun anew on every
  // resume.
  m_blink.Start(*this, text_click);
}

// Afterwards the guide waits for the player to come back to the battle page.
void Tutorial7UIForm::CloseTutorial() {
  Stat("FightGuide_6");
  Close();
}

// --- Tutorial8UIForm ---

void Tutorial8UIForm::OnInit(const std::any& userData) {
  TutorialForm::OnInit(userData);
  Pulse(finger);
  Glide(finger1, kGlide);
}

void Tutorial8UIForm::OnOpen(const std::any& userData) {
  TutorialForm::OnOpen(userData);
  Log::Info("Tutorial8UIForm OnOpen");
  Stat("AutoGuide_1");
  GuideStage::Set(GuideStage::kAutoFight);
}

void Tutorial8UIForm::OnClose(bool isShutdown, const std::any& userData) {
  // Marked on every close, a shutdown included, since isShutdown is not tested here.
  Stat("AutoGuide_2");
  TutorialForm::OnClose(isShutdown, userData);
}

}  // namespace Lumenfall
