/*
 * Fills the selected hero's panel and keeps its two red points, the button tints and the power
 * ring up to date. Selection, hero data and equipment events lead to UpdateCharacter, which
 * rebuilds the fighter and then the texts. Update reads what may change without an event, and the
 * routine Check polls the training tip. Both tip checks end in MainButtonRedPointTip, which
 * reports the two causes as one. UpdateInfo leaves behind attackModel for the sheet and
 * DiamondSplit, and characterLevel for the talent popup, so it has to run before these have
 * anything to give.
 */
#include "screens/hero/UICharacterInfo.h"

#include <cmath>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/talent/TalentFormData.h"
#include "screens/train/TrainUIFormData.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {
namespace {

constexpr float kTrainCheckPeriod = 0.1f;

bool HasSparePoints(const CharacterData& hero) {
  return GameEntry::Character->GetCharacterSurplusTalentPoint(hero.Id) > 0;
}

// The level is tested first: below TrainUnlock no tip is due, whatever the hero could hand in.
bool CanHandInSuitPart(const CharacterData& hero) {
  return hero.level >= Config().TrainUnlock && GameEntry::MyTrain->HasCollecableSuitEquipment(hero.Id);
}

// Cuts toward zero instead of rounding, so 12.9 becomes "12". The value has to fit into a long
// long.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

// The casts keep the fraction: 30 of 120 gives 0.25, where int division would give 0. An empty
// whole gives 0 instead of a division by zero. The result is not clamped, so a part above the
// whole gives more than 1.
float Share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void UICharacterInfo::Bind(Fields& field) {
  field("nameText", nameText);
  field("jobText", jobText);
  field("levelText", levelText);
  field("hpText", hpText);
  field("mpText", mpText);
  field("expText", expText);
  field("energyText", energyText);
  field("physicsText", physicsText);
  field("fireText", fireText);
  field("iceText", iceText);
  field("poisonText", poisonText);
  field("expSlider", expSlider);
  field("engineSlider", engineSlider);
  field("m_imgPowerResumeCD", m_imgPowerResumeCD);
  field("btnDower", btnDower);
  field("btnTrain", btnTrain);
  field("talengTip", talengTip);
  field("m_goTrainTip", m_goTrainTip);
  field.Action("ShowDetail", this, &UICharacterInfo::ShowDetail);
}

void UICharacterInfo::OnCreated() {
  btnDower->Clicked.Connect(this, &UICharacterInfo::OnClickedDowerButton);
  btnTrain->Clicked.Connect(this, &UICharacterInfo::OnClickedTrainButton);
  EventComponent& events = Events();
  // These handlers ignore what the message carries and read the selected id again, so an event
  // about another hero only refreshes the one on show.
  events.Subscribe<CharacterSelectedEventArgs>(this, [this] { UpdateCharacter(); });
  events.Subscribe<UpdateCharacterDataEventArgs>(this, [this] { UpdateCharacter(); });
  events.Subscribe<EquipmentTakeOnEventArgs>(this, [this] { UpdateCharacter(); });
  events.Subscribe<EquipmentTakeOffEventArgs>(this, [this] { UpdateCharacter(); });
  events.Subscribe<RequestCheckTrainRedPointTipEventArgs>(this, [this] { CheckTrainRedPointTip(); });
}

void UICharacterInfo::Start() {
  // Requests fired before this point are not heard here; the direct check below makes up for them.
  Events().Subscribe<RequestCheckRedPointTipEventArgs>(this, [this] { CheckTalentRedPointTip(); });
  UpdateCharacter();
  CheckTalentRedPointTip();
  CheckTrainRedPointTip();
  StartRoutine(Check());
}

// The wait comes first, so Start makes its own first check. Without the wait the loop would never
// give control back. Each turn also sends the main page report again, by way of
// CheckTrainRedPointTip.
Routine UICharacterInfo::Check() {
  for (;;) {
    co_await WaitSeconds(kTrainCheckPeriod);
    CheckTrainRedPointTip();
  }
}

void UICharacterInfo::Update() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  if (hero) talengTip->SetActive(HasSparePoints(*hero));
  // The tint only colours a button and does not block it; the click handlers test the level again
  // and show the toast. Without a hero both buttons are grey.
  const auto tint = [hero](Button& button, int unlockLevel) {
    if (auto* image = button.GetNode().Get<Image>())
      image->SetColor(hero && hero->level >= unlockLevel ? kWhite : kGrey);
  };
  tint(*btnDower, Config().GiftUnlock);
  tint(*btnTrain, Config().TrainUnlock);
  m_timer = hero ? GameEntry::Character->GetTimerData(hero->Id) : nullptr;
  m_imgPowerResumeCD->SetFillAmount(m_timer ? m_timer->Percent : 0);
}

float UICharacterInfo::DiamondSplit() const {
  return GameEntry::Character->GetCurrentSelected() && attackModel ? attackModel->DiamondSplit : 0;
}

void UICharacterInfo::UpdateCharacter() {
  const int selected = GameEntry::Character->GetCurrentSelectedId();
  if (selected > 0) UpdateInfo(selected);
}

// Missing rows leave the old texts.
void UICharacterInfo::UpdateInfo(int characterId) {
  // A new model is made at each refresh instead of changing the old one, because an open sheet may
  // still share that one. It is stored before the rows are looked up, so the totals change even
  // where the texts stay.
  auto model = std::make_shared<AttackModel>();
  BattleManager::BuildHero(*model, characterId);
  attackModel = model;

  const DRCharacter* row = Tables().Character.ById(characterId);
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  if (!row || !hero) return;
  const DRCharacterLevel* level = Tables().GetCharacterLevelDataRow(hero->Id, hero->level);
  if (!level) return;
  // Points into the level table and is not owned here. The talent button refuses to open its popup
  // while this is null.
  characterLevel = level;

  nameText->SetText(Translate(row->Name));
  jobText->SetText(Translate(row->Profession));
  levelText->SetText(Translate("Character/Level", hero->level));
  hpText->SetText(Whole(model->Hp));
  mpText->SetText(Whole(model->Mp));
  physicsText->SetText(Whole(model->Physics));
  fireText->SetText(Whole(model->Fire));
  iceText->SetText(Whole(model->Ice));
  poisonText->SetText(Whole(model->Poison));
  expText->SetText(fmt::format("{}/{}", hero->exp, characterLevel->Exp));
  energyText->SetText(fmt::format("{}/{}", hero->power, hero->maxPower));
  expSlider->SetValue(Share(hero->exp, characterLevel->Exp));
  engineSlider->SetValue(Share(hero->power, hero->maxPower));
}

void UICharacterInfo::CheckTalentRedPointTip() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  if (!hero) return;
  talengTip->SetActive(HasSparePoints(*hero));
  MainButtonRedPointTip();
}

void UICharacterInfo::CheckTrainRedPointTip() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  if (!hero) return;
  m_goTrainTip->SetActive(CanHandInSuitPart(*hero));
  MainButtonRedPointTip();
}

// Only the selected hero counts.
void UICharacterInfo::MainButtonRedPointTip() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  // Both causes are tested again, whichever check called. If each check reported only its own
  // half, the training check could switch off a mark that spare talent points still call for.
  const bool due = hero && (HasSparePoints(*hero) || CanHandInSuitPart(*hero));
  // Sent for false as well as true, since a listener could not otherwise learn that nothing is due
  // any more.
  Events().FireNow(this, RequestMainRedPointTipEventArgs::Create(this, MainPage::kHero, due));
}

void UICharacterInfo::OnClickedDowerButton() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  const int unlock = Config().GiftUnlock;
  if (!hero || hero->level < unlock || !characterLevel) {
    UIExtension::ShowToast("CharacterLevel{0}Deblock", unlock);
  } else {
    UIExtension::OpenPopup("DowerUIForm", DowerUIFormData{characterLevel});
  }
  // The sound and the event follow a refusal too. In OnClickedTrainButton the sound belongs to the
  // popup alone, while the event is sent either way.
  PlaySoundOf(&DRMusic::Buttom);
  GameEntry::MyGameData->OpenInterFaceEvent("1");
}

void UICharacterInfo::OnClickedTrainButton() {
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  const int unlock = Config().TrainUnlock;
  if (hero && hero->level >= unlock) {
    UIExtension::OpenPopup("TrainUIForm", TrainUIFormData{hero->Id});
    PlaySoundOf(&DRMusic::Buttom);
  } else {
    UIExtension::ShowToast("CharacterLevel{0}Deblock", unlock);
  }
  GameEntry::MyGameData->OpenInterFaceEvent("2");
}

void UICharacterInfo::ShowDetail() {
  // AttributeUIForm looks for exactly a shared_ptr to a const AttackModel in its user data, so the
  // member's type must not change on one side alone. A null pointer leaves the sheet's texts
  // unset.
  UIExtension::OpenPopup("AttributeUIForm", attackModel);
  PlaySoundOf(&DRMusic::Buttom);
}

LUMENFALL_BEHAVIOUR(UICharacterInfo);

}  // namespace Lumenfall
