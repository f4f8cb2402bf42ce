/*
 * Plays one tower layer at a time on the run that BattleSlot drives. Restore loads the stored
 * record and StageInfo puts it on the card; the overrides then supply the clock, events, enemies
 * and result of each run, and PayOut moves on to the next layer. Two numbers must be kept apart:
 * chapterId holds the layer, while battleTowerData.TowerId holds the drawn chapter whose enemies
 * fill it. Changes to battleTowerData last only once it is stored, which StageInfo and Conclude
 * do.
 */
#include "battle/views/slot/BattleTowerScene.h"

#include "battle/rules/BattleManager.h"
#include "battle/views/Common.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/LevelView.h"
#include "battle/views/slot/OtherEventView.h"
#include "battle/views/slot/StageDraws.h"
#include "engine/core/Random.h"
#include "shell/messages/BattleMessages.h"
#include "state/property/PropertyComponent.h"

namespace Lumenfall {
namespace {

constexpr int kClockSeconds = 300;
// Taken off the draw after each event that it misses. A draw of 50 against a first limit of 20
// goes on to the second as 17.
constexpr int kEventDrawDecrement = 33;
constexpr int kHeroBuff = 0;
constexpr int kEnemyBuff = 1;

// The upper end is exclusive, so 20 rows give 1 to 20. The result is used as a row id, which
// counts on chapters being numbered from 1 without gaps.
int DrawChapter() { return Random::Range(1, RowCount<DRStage>() + 1); }

// RandomTowerBuff picks from this list with at(), so the table needs at least one row of each
// type.
std::vector<int> TowerBuffs(int type) {
  std::vector<int> abilities;
  for (const DRTowerRankBuff& row : GameEntry::DataTable->GetDataTable<DRTowerRankBuff>()->GetAllDataRows()) {
    if (row.Type == type) abilities.push_back(row.BuffId);
  }
  return abilities;
}

}  // namespace

LUMENFALL_BEHAVIOUR(BattleTowerScene);

void BattleTowerScene::Bind(Fields& field) {
  BattleSlot::Bind(field);
  field("refreshBtn", refreshBtn);
  field("effectTxt_1", effectTxt_1);
  field("effectTxt_2", effectTxt_2);
  field("effectTxt_3", effectTxt_3);
  field("goldTxt", goldTxt);
  field("diamondTxt", diamondTxt);
  field("effectTxt", effectTxt);
  field("awardEffect", awardEffect);
  field("effect3", effect3);
  field("imBg", imBg);
  // The button only opens the popup. The redraw comes later, when BattleRefreshTowerEventArgs
  // reaches OnRefresh.
  field.Action("Refresh", [] { UIExtension::OpenPopup("BattleRefreshTowerUIForm"); });
}

// Looks up by chapterId, so it is good only once StageInfo has copied the layer there.
const DRTower& BattleTowerScene::Layer() const { return RowOf<DRTower>(chapterId); }

const DRStage& BattleTowerScene::Stage() const { return RowOf<DRStage>(battleTowerData.TowerId); }

int BattleTowerScene::Length() const { return Layer().Mength; }

std::string BattleTowerScene::LayerName() const { return Translate("UI/Tower") + Translate("UI/Layer", chapterId); }

void BattleTowerScene::Restore() {
  battleTowerData = BattleTowerData::Load().value_or(BattleTowerData{});
  const int storedChapter = battleTowerData.TowerId;
  // Checked before anything looks these rows up. Chapter 0 is allowed: it means that none has been
  // drawn yet.
  if (!FindRow<DRTower>(battleTowerData.TowerLayer) || (storedChapter != 0 && !FindRow<DRStage>(storedChapter))) {
    Settings().ThrowUnreadable(BattleTowerData::kKey, "it names a layer or a chapter that the game does not have");
  }
  // The first visit on another local date fills the refreshes up again. StageInfo, further down,
  // stores the new count and time.
  if (LocalDate(battleTowerData.RefreshTime) != LocalDate(Now())) {
    battleTowerData.RefreshNum = BattleTowerData::kDailyRefreshes;
    battleTowerData.RefreshTime = Now();
  }
  Events().Subscribe<BattleRefreshTowerEventArgs>(this, [this] { OnRefresh(); });

  const bool resultWaits = LoadWaitingResult();
  // A stored chapter is kept, so coming back does not change the enemies.
  StageInfo(storedChapter != 0 ? storedChapter : DrawChapter());
  if (!resultWaits) return;
  // A record without Passed is judged by its gold, which the tower gives only for a passed layer.
  isPass = battleFinalData.Passed.value_or(battleFinalData.Gold > 0);
  // Turns the time used back into the clock: 4:10 used leaves 50 seconds, and 5:20 gives -20. The
  // sum is made in 64 bits so that a large minute count cannot overflow.
  nowTowerTime = Saturate(kClockSeconds - (int64_t{battleFinalData.Minutes} * 60 + battleFinalData.Seconds));
  BattleFinal();
}

void BattleTowerScene::StageInfo(int chapter) {
  // Layer(), Stage() and ShowPlace all depend on these two values, so they are set before anything
  // is shown.
  chapterId = battleTowerData.TowerLayer;
  battleTowerData.TowerId = chapter;
  // One id is enough to test, since RandomTowerBuff sets all three together.
  if (battleTowerData.buff_1_Id == 0) RandomTowerBuff();
  // Stored after the draws, which also saves what callers have changed, such as the refresh count
  // or the layer.
  battleTowerData.Store();

  const DRTower& layer = Layer();
  effectTxt_1->SetText(Translate("UI/Role") + AbilityText(battleTowerData.buff_1_Id));
  effectTxt_2->SetText(Translate("UI/Enemy") + AbilityText(battleTowerData.buff_2_Id));
  // Filled in on every layer, though StartBattle applies this buff on reward layers only, such as
  // 5 and 10.
  effectTxt_3->SetText(Translate("UI/Enemy") + AbilityText(battleTowerData.buff_3_Id));
  effect3->SetActive(IsRewardLayer(chapterId));
  awardEffect->SetActive(IsRewardLayer(chapterId));
  effectTxt->SetText(AbilityText(layer.BuffRewardView));
  goldTxt->SetText(fmt::format("+{}", layer.Gold));
  diamondTxt->SetText(fmt::format("+{}", layer.Spar));
  refreshBtn->SetActive(battleTowerData.RefreshNum > 0);
  text_chapter_info->SetText(LayerName());
  ShowBestStep(battleTowerData.Level);
  LoadStagePicture(*imBg, layer.ReadyUrl);
  ShowPlace(layer.MapUrl, layer.MapBlurUrl, true);
}

void BattleTowerScene::RandomTowerBuff() {
  const auto draw = [](const std::vector<int>& from) { return Random::Range(0, static_cast<int>(from.size())); };
  const std::vector<int> forHero = TowerBuffs(kHeroBuff);
  const std::vector<int> forEnemies = TowerBuffs(kEnemyBuff);
  battleTowerData.buff_1_Id = forHero.at(draw(forHero));
  const int second = draw(forEnemies);
  // Drawn again until it differs from the second. With a single enemy buff in the table both are
  // the same, as the loop would otherwise never end. Places in the list are compared, not ids.
  int third = draw(forEnemies);
  while (third == second && forEnemies.size() > 1) third = draw(forEnemies);
  battleTowerData.buff_2_Id = forEnemies.at(second);
  battleTowerData.buff_3_Id = forEnemies.at(third);
}

void BattleTowerScene::DrawLayerAnew() {
  // StageInfo draws buffs only when there are none, so new ones must be drawn here first.
  RandomTowerBuff();
  battleTowerData.Level = 1;
  StageInfo(DrawChapter());
}

// A video can be answered late, when a run is already using the layer.
void BattleTowerScene::OnRefresh() {
  if (IsBusy()) return;
  if (battleTowerData.RefreshNum > 0) {
    --battleTowerData.RefreshNum;
    DrawLayerAnew();
  } else {
    battleTowerData.RefreshTime = Now();
  }
}

void BattleTowerScene::OnIdleBreak() { UIExtension::OpenPopup("BattleEffectAddUIForm"); }

void BattleTowerScene::OnRunStarted() {
  nowTowerTime = kClockSeconds;
  // Called directly so that the clock shows at once; the run therefore opens at 299 seconds.
  OnSecond();
  levelView->SetAllLevel(chapterId, characterId, true);
}

void BattleTowerScene::InitBattle() {
  BattleSlot::InitBattle();
  // The hero's buff is added here for the run, while enemies get theirs in StartBattle at each
  // fight.
  role->Model().BuffControl.AddBuff(battleTowerData.buff_1_Id);
}

void BattleTowerScene::OnSecond() {
  --nowTowerTime;
  text_time->SetText(TimeLeft());
}

// The clock rests at zero, while the time used goes on.
std::string BattleTowerScene::TimeLeft() const {
  const int left = std::max(nowTowerTime, 0);
  return ClockText(left / 60, left % 60);
}

void BattleTowerScene::OnStepStarted() {
  // The clock may be below zero: at -20 the time used is 320 seconds, stored as 5 and 20. Restore
  // does the reverse.
  const int endTowerTime = Saturate(int64_t{kClockSeconds} - nowTowerTime);
  battleFinalData.Minutes = endTowerTime / 60;
  battleFinalData.Seconds = endTowerTime % 60;
  ShowStep(Translate("UI/Tower"));
}

void BattleTowerScene::StartEvent() {
  // Without a chapter the event is worth no gold, so the returned amount is dropped.
  otherEventView->OtherEvent(StageDraws::EventId(Layer().EventRatio, kEventDrawDecrement), std::nullopt, level);
}

void BattleTowerScene::StartBattle(int enemyId) {
  AttackModel& model = enemy->Model();
  // Takes the layer, not the drawn chapter that the enemy comes from.
  BattleManager::InitTowerEnemy(model, enemyId, chapterId);
  model.BuffControl.AddBuff(battleTowerData.buff_2_Id);
  if (IsRewardLayer(chapterId)) model.BuffControl.AddBuff(battleTowerData.buff_3_Id);
  Engage(enemyId, Translate(RowOf<DREnmey>(enemyId).Name), true);
}

void BattleTowerScene::EnemyDie() {
  RegainAfterStep();
  StartBattleFlow();
}

BattleFinaleView::Result BattleTowerScene::Conclude() {
  StatUtil::Parameters report = RunReport(isPass);
  report.emplace_back("TowerLevel", chapterId);
  StatUtil::onEvent("AdventureComplete", report);

  // Keeps the best step: after a 7, a run that ends on step 4 leaves 7.
  battleTowerData.Level = std::max(battleTowerData.Level, level);
  battleTowerData.Store();
  battleFinalData.Passed = isPass;
  if (isPass) {
    // Assigned rather than added, so concluding the same result again does not double it.
    battleFinalData.Gold = Layer().Gold;
    battleFinalData.Diamond = Layer().Spar;
  }
  text_time->SetText(Translate("UI/TimeLeft") + TimeLeft());
  text_chapter_info->SetText(LayerName());
  ShowBestStep(battleTowerData.Level);
  // The exp field carries the diamonds here.
  return {.gold = battleFinalData.Gold,
          .exp = battleFinalData.Diamond,
          .title = LayerName() + Translate(isPass ? "UI/Pass" : "UI/Fail"),
          .timeKey = "UI/TimeUsed",
          .towerLayer = chapterId};
}

void BattleTowerScene::PayOut() {
  GameEntry::Property->AddGold(battleFinalData.Gold);
  GameEntry::Property->AddGem(battleFinalData.Diamond);
  // The top layer pays but does not advance, which keeps TowerLayer within the table: with 50
  // layers, passing 49 leads to 50, and passing 50 stays there.
  if (!isPass || chapterId >= RowCount<DRTower>()) return;
  ++battleTowerData.TowerLayer;
  battleTowerData.RefreshNum = BattleTowerData::kDailyRefreshes;
  DrawLayerAnew();
}

}  // namespace Lumenfall
