/*
 * Drives one slot through a run: setting out, then a walk and a fight or event for each step, then
 * the result until it is collected. GoBattle resets the run and enters StartBattleFlow, which
 * either starts the BattleLoading routine for one more step or ends the run in BattleFinal; a
 * finished event leads back to it. Rewards are left to the subclass through hooks such as
 * OnStepStarted, Conclude and PayOut. battleFinalData is stored at each step and at the end, so
 * that a waiting result can be restored by a later Start.
 */
#include "battle/views/slot/BattleSlot.h"

#include "battle/rules/BattleManager.h"
#include "battle/views/Common.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/LevelView.h"
#include "battle/views/slot/OtherEventView.h"
#include "battle/views/slot/SlotSpeedUp.h"
#include "engine/core/Random.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/character/CharacterComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {
namespace {

constexpr float kSettingOutSeconds = 1;

void SetTabDot(BattleSlot* slot, bool on) {
  Events().FireNow(slot, RequestMainRedPointTipEventArgs::Create(slot, MainPage::kBattle, on));
}

}  // namespace

void BattleSlot::Start() {
  const int storedHero = BattleData::HeroIn(index);
  // A stored hero without data counts as none, which is id 0.
  characterId = GameEntry::Character->Get(storedHero) ? storedHero : 0;
  m_speedUp->Restore(index);

  Events().Subscribe(this, &BattleSlot::OnHeroChosen);
  Events().Subscribe<RequestUpdateUIDataEventArgs>(this, [this] { UpdateHeroHeadIcon(); });
  role->RoleDie.Connect(this, [this] { OnHeroFallen(); });
  enemy->RoleDie.Connect(this, [this] { OnEnemyFallen(); });
  otherEventView->roleDie.Connect(this, [this] { StartBattleFlow(); });

  UpdateHeroHeadIcon();
  ShowLockText();
  Show(Look::Idle);
  // Restore may replace the idle look with a waiting result, so it follows Show, and the hero's
  // state is written after it.
  Restore();
  UpdateHeroState();
}

float BattleSlot::Speed() const { return m_speedUp->Speed(); }

void BattleSlot::OnHeroChosen(const RequestSelectHeroGoToBattleEventArgs& choice) {
  const CharacterData* hero = GameEntry::Character->Get(choice.CharacterId);
  const bool mine = choice.BattleSceneId == index;
  // Each slot hears the choice made for any slot. If hero 5 sits in slot 1 and is chosen for slot
  // 2, slot 2 takes it and slot 1 falls back to 0; a slot that holds another hero ignores the
  // event, as does a busy one.
  if (IsBusy() || !hero || hero->state != 0 || (!mine && choice.CharacterId != characterId)) return;
  characterId = mine ? choice.CharacterId : 0;
  UpdateHeroHeadIcon();
  if (mine) OnHeroTaken();
}

void BattleSlot::UpdateHeroState() const {
  ShowHeroIsKept();
  CharacterData* hero = GameEntry::Character->Get(characterId);
  if (!hero) return;
  hero->state = IsBusy() ? 1 : 0;
  GameEntry::Character->SaveAllData();
}

bool BattleSlot::GoBattle() {
  if (isBattle || HasResult()) return false;
  PlaySoundOf(&DRMusic::Buttom);
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  if (!hero || hero->power <= 0) {
    UIExtension::ShowToast(hero ? "UI/PowerEnough" : "Battle/SelectRole");
    return false;
  }
  isBattle = true;
  isPass = false;
  level = 0;
  battleFinalData = {};
  // isBattle is set by now, so the hero is saved as busy and drops out of the selection popup.
  UpdateHeroState();
  OnRunStarted();
  InitBattle();
  m_runClock = InvokeRepeating(1, 1, [this] { OnSecond(); });
  StartBattleFlow();
  return true;
}

void BattleSlot::InitBattle() {
  BattleManager::BuildHero(role->Model(), characterId);
  role->SetRole("character", RowOf<DRCharacter>(characterId).Avatar);
}

void BattleSlot::StartBattleFlow() {
  if (!isBattle) return;
  // level counts the steps begun. With a length of 10, level 10 on return here means a pass, while
  // level 9 needs 1 more power.
  isPass = level >= Length();
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  if (!isPass && hero && hero->power > 0) {
    m_stepRoutine.Stop();
    m_stepRoutine = StartRoutine(BattleLoading());
    return;
  }
  // No further step will start and settle the last one, so the subclass does it here.
  if (!isPass) OnPowerRanOut();
  BattleFinal();
}

Routine BattleSlot::BattleLoading() {
  if (level == 0) {
    Show(Look::Loading);
    co_await WaitSeconds(kSettingOutSeconds);
  }
  // The power is paid in the frame that stores the step, so that a kill before it leaves neither a result nor a loss.
  if (!GameEntry::Character->DecreateCharacterPower(characterId, 1)) {
    CallOff();
    co_return;
  }
  Show(Look::Walking);
  levelView->LevelMove();
  ++level;
  // The reward of the step before is added here, ahead of SetFinalData, so that the stored run
  // includes it.
  OnStepStarted();
  SetFinalData();
  co_await WaitSeconds(kWalkSeconds / Speed());

  Show(Look::Fighting);
  EventOrBattle();
  role->SetEnabled(false);
  enemy->SetEnabled(false);
  if (!isEvent) PlayIntro();
  co_await WaitSeconds(kIntroSeconds / Speed());

  role->SetEnabled(true);
  enemy->SetEnabled(true);
  startFight->SetActive(false);
}

void BattleSlot::EventOrBattle() {
  // Event steps are listed from 0: a 2 in the list makes step 3 an event.
  isEvent = std::ranges::count(levelView->GetEventLevel(), level - 1) > 0;
  enemyPanel->SetActive(!isEvent);
  otherEventView->SetActive(isEvent);
  if (isEvent) return StartEvent();
  const int enemyId = DrawEnemy();
  role->StartBattle();
  StartBattle(enemyId);
}

int BattleSlot::DrawEnemy() const {
  const DRStage& stage = Stage();
  const int monster = stage.Monster.at(Random::Range(0, static_cast<int>(stage.Monster.size())));
  return level == Length() ? stage.Boss : monster;
}

void BattleSlot::Engage(int enemyId, const std::string& caption, bool isTower) {
  text_enemy->SetText(caption);
  enemy->Model().ResetShield();
  enemy->EnemyInfo(enemyId, level, chapterId, isTower);
  enemy->SetRole("monster", RowOf<DREnmey>(enemyId).AvatarUrl);
  enemy->StartBattle();
}

// A hero who fell with the enemy takes no further step, but has still won if it was the last, whichever of the two
// fades ends first.
bool BattleSlot::WonWithHeroDown() const { return isBattle && !isEvent && level >= Length() && enemy->Model().Hp <= 0; }

void BattleSlot::OnEnemyFallen() {
  if (isBattle && (!role->Dead() || WonWithHeroDown())) EnemyDie();
}

void BattleSlot::OnHeroFallen() {
  if (WonWithHeroDown()) return EnemyDie();
  // isPass is false during a step, so BattleScene's Conclude adds nothing for the one in which the
  // hero fell.
  BattleFinal();
}

void BattleSlot::RegainAfterStep() {
  const AttackModel& hero = role->Model();
  role->RecoverBlood(hero.MaxHp * hero.KillHp);
  role->RecoverMagic(hero.MaxMp * hero.KillMp);
}

void BattleSlot::Break() {
  if (isBattle) {
    // Comes first so that auto mode is off when OnResultShown looks at it.
    OnRetreat();
    BattleFinal();
  } else {
    OnIdleBreak();
  }
  PlaySoundOf(&DRMusic::Buttom);
}

// Whatever was under way is called off here, so nothing of this run can reach into the next.
void BattleSlot::BattleFinal() {
  // A second end of the same run, such as a hero's fall reported after a retreat, is dropped here.
  if (hasResult) return;
  isBattle = false;
  hasResult = true;
  battleFinaleView->action = [this] { Collect(); };
  m_stepRoutine.Stop();
  m_runClock.Stop();
  role->BattleEnd();
  enemy->BattleEnd();
  SetTabDot(this, true);

  BattleFinaleView::Result result = Conclude();
  result.step = level;
  result.length = Length();
  result.heroId = characterId;
  result.minutes = battleFinalData.Minutes;
  result.seconds = battleFinalData.Seconds;
  result.isSpeed = m_speedUp->IsSpeed();
  // Stored after Conclude, which adds the last reward and marks the experience as credited;
  // without that mark a restored result would credit it again.
  SetFinalData();
  battleFinaleView->Finale(result);
  Show(Look::Result);
  OnResultShown();
}

// Only the setting out can outlast the power that was there at the go; a run without a step leaves no result.
void BattleSlot::CallOff() {
  isBattle = false;
  m_runClock.Stop();
  Show(Look::Idle);
  UpdateHeroState();
  UIExtension::ShowToast("UI/PowerEnough");
  OnCalledOff();
}

StatUtil::Parameters BattleSlot::RunReport(bool unlocked) const {
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  return StatUtil::WithProgress({{"CharacterId", characterId},
                                 {"Level", hero ? hero->level : 0},
                                 {"point", level},
                                 {"Time", int64_t{battleFinalData.Minutes} * 60 + battleFinalData.Seconds},
                                 {"IsUnlock", int{unlocked}}});
}

void BattleSlot::Collect() {
  hasResult = false;
  battleFinalData.State = BattleFinalData::kCollected;
  // The collected mark is stored before the payout, so that a stop in between cannot pay the same
  // result twice at the next start.
  SetFinalData();
  PayOut();
  Show(Look::Idle);
  UpdateHeroState();
  SetTabDot(this, false);
}

void BattleSlot::SetFinalData() {
  battleFinalData.ChapterId = chapterId;
  battleFinalData.Level = level;
  battleFinalData.Store(index);
}

bool BattleSlot::LoadWaitingResult() {
  const auto stored = BattleFinalData::Load(index);
  // Collected results and records without a chapter are not brought back.
  if (!stored || stored->State != BattleFinalData::kWaiting || stored->ChapterId <= 0) return false;
  battleFinalData = *stored;
  chapterId = stored->ChapterId;
  level = stored->Level;
  return true;
}

}  // namespace Lumenfall
