/*
 * Turns a tap on a tab into a MainViewChangedEventArgs message, after moving on any guide that
 * waits for that tab. Hero, battle and shop change the page without a condition; furnace and
 * storage need a high enough stage, and otherwise answer with a toast and keep a grey icon. The
 * tabs don't know one another: each hears the same message and sets its own m_goOn mark from it.
 */
#include "ui/main/SelectViewButton.h"

#include "data/CacheDataTableComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/character/CharacterComponent.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"
#include "ui/guide/TalentGuide.h"
#include "ui/main/MainView.h"

namespace Lumenfall {
namespace {

constexpr float kTurnSoundStart = 0.1f;
constexpr Color kLockedTint = Color::Hex(0x808080);
constexpr int kForgeCheckAll = 1;

struct GuideStep {
  int tab;
  int stage;
};
// The tabs that are a step of the new-player guide, at the stage that waits for them.
constexpr GuideStep kGuideSteps[] = {{MainPage::kShop, GuideStage::kRecruit},
                                     {MainPage::kHero, GuideStage::kFreeBox},
                                     {MainPage::kBattle, GuideStage::kChooseHero},
                                     {MainPage::kShop, GuideStage::kCollect}};

int FurnaceUnlock() { return GameEntry::MyCDT->GetClientConfig().FurnaceUnlock; }
int MaxStage() { return GameEntry::Character->GetMaxDeblockedStage(); }
// The limit itself is not enough: with FurnaceUnlock at 3, a highest stage of 3 keeps the furnace
// shut and 4 opens it.
bool FurnaceOpen() { return FurnaceUnlock() < MaxStage(); }
bool StorageOpen() { return MaxStage() >= 2; }

void ChangePage(const void* sender, int index) {
  PlaySoundOf(&DRMusic::Turn, kTurnSoundStart);
  GameEntry::Event->Fire(sender, MainViewChangedEventArgs::Create(index));
}

}  // namespace

LUMENFALL_BEHAVIOUR(SelectViewButton);
LUMENFALL_BEHAVIOUR(BattleSelectViewButton);

void SelectViewButton::Bind(Fields& field) {
  Behaviour::Bind(field);
  field("Index", Index);
  field("redTips", redTips);
  field("m_btnSelect", m_btnSelect);
  field("m_imgButton", m_imgButton);
  field("m_goOn", m_goOn);
  field.Optional("toggle", toggle);
}

void SelectViewButton::OnCreated() {
  m_btnSelect->Clicked.Connect(this, &SelectViewButton::OnClickedSelectButton);
  EventComponent& events = *GameEntry::Event;
  // Every tab receives this message, so each must compare the index before it touches its own dot.
  events.Subscribe<RequestMainRedPointTipEventArgs>(this, [this](const RequestMainRedPointTipEventArgs& message) {
    if (message.Index == Index) redTips->SetActive(message.IsActive);
  });
  // The same line lights the mark of the new page's tab and puts out that of the old one.
  events.Subscribe<MainViewChangedEventArgs>(
      this, [this](const MainViewChangedEventArgs& message) { m_goOn->SetActive(message.Index == Index); });
  // A newly unlocked chapter can open the furnace or the storage, so the tint is worked out again;
  // Start gives the first one.
  events.Subscribe<RequestChapterUnLockEventArgs>(this, [this] { SetStyle(); });
}

void SelectViewButton::Start() { SetStyle(); }

void SelectViewButton::SetStyle() {
  // Only the two tabs that can be locked are tinted; the others keep the colour of their template.
  if (Index == MainPage::kFurnace) m_imgButton->SetColor(FurnaceOpen() ? kWhite : kLockedTint);
  if (Index == MainPage::kStorage) m_imgButton->SetColor(StorageOpen() ? kWhite : kLockedTint);
}

void SelectViewButton::OnClickedSelectButton() {
  // MainView holds this flag for the length of a slide, so a second tap can't start another one.
  if (GameEntry::UI->Tweening) return;
  // Read once for the whole tap. CompleteStep can move the stage, and the shop is in kGuideSteps
  // twice, so comparing with the live stage could complete more than one step.
  const int stage = GuideStage::Current();
  // The tab is tested first because TalentGuideDue writes records: asked for another tab, it would
  // note a guide as asked for without opening it.
  if (Index == MainPage::kHero && TalentGuideDue()) UIExtension::OpenPopup("TalentTutorial");
  if (Index == MainPage::kBattle && GuideStage::Has(GuideStage::kBattleFoughtKey)) {
    if (stage == GuideStage::kFirstFight) {
      UIExtension::OpenPopup("Tutorial6UIForm");
    } else if (stage == GuideStage::kMoreBoxes) {
      Log::Info("Tutorial8UIForm");
      UIExtension::OpenPopup("Tutorial8UIForm");
    }
  }
  for (const GuideStep& step : kGuideSteps) {
    if (step.tab == Index && step.stage == stage) GuideStage::CompleteStep(this);
  }

  EventComponent& events = *GameEntry::Event;
  if (Index == MainPage::kHero || Index == MainPage::kBattle || Index == MainPage::kShop) {
    ChangePage(this, Index);
    if (Index == MainPage::kHero) {
      events.Fire(this, RequestCheckForgeEquipmentEventArgs::Create(kForgeCheckAll));
      events.Fire(this, RequestUpdateOtherBagUIDataEventArgs::Create(this));
    }
  } else {
    // Sent whether or not the tab turns out to be open.
    events.Fire(this, RequestUpdateOtherBagUIDataEventArgs::Create(this));
    const bool furnace = Index == MainPage::kFurnace;
    // Whatever is not the furnace is treated as the storage in this branch, so a new tab needs a
    // case of its own.
    if (furnace ? FurnaceOpen() : StorageOpen()) {
      ChangePage(this, Index);
    } else if (furnace) {
      UIExtension::ShowToast("chapters{0}LevelEnable", FurnaceUnlock());
    } else {
      UIExtension::ShowToast("chapters1LevelEnable");
    }
    // Reported for a locked tab too, after its toast.
    GameEntry::MyGameData->OpenInterFaceEvent(furnace ? "8" : "4");
  }
  // Ends every tap that gets past the Tweening test, with or without a change of page.
  events.FireNow(this, RequestDisableBreakModelEventArgs::Create(this));
}

bool SelectViewButton::TalentGuideDue() {
  // Only the first hero in the list decides; with no hero, or no data for that one, no guide is
  // due.
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  if (heroes.empty()) return false;
  const CharacterData* hero = GameEntry::Character->Get(heroes.front());
  if (!hero) return false;
  const int points = GameEntry::Character->GetCharacterSurplusTalentPoint(hero->Id);
  // This needs level 2 exactly and a point to spend. A hero first seen here at level 3 goes
  // straight to the second guide.
  if (hero->level == 2 && points > 0 && !GuideStage::Has(GuideStage::kTalent1Key)) {
    GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentAsked);
    return true;
  }
  if (hero->level >= 3 && !GuideStage::Has(GuideStage::kTalent2Key)) {
    // The second guide is settled at the first look from level 3 on. With 1 point left it is asked
    // for; with 0 it is marked as over, so points gained later don't bring it up.
    GuideStage::Set(GuideStage::kTalent2Key, points > 0 ? GuideStage::kTalentAsked : GuideStage::kTalentOver);
    if (points > 0) return true;
  }
  // One asked for before, or cut off while it showed, is asked for again.
  return TalentGuideWaiting();
}

}  // namespace Lumenfall
