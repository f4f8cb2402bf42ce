/*
 * Runs an adventure slot on top of the step loop in BattleSlot: it picks the chapter and the
 * enemy's rank, adds up gold and experience and unlocks the next chapter. A step's reward is
 * settled when the following step starts, and the last one's when the run ends in a pass or for
 * lack of power. Experience goes to the hero when the result appears, gold to the player when it
 * is collected. In auto mode the shown result schedules its own collection and the next run
 * through m_nextAutoRun, which SetAuto and GoBattle both stop first.
 */
#include "battle/views/slot/BattleScene.h"

#include "battle/rules/BattleManager.h"
#include "battle/views/Common.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/LevelView.h"
#include "battle/views/slot/OtherEventView.h"
#include "battle/views/slot/StageDraws.h"
#include "engine/time/Tween.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/form/UGuiForm.h"
#include "ui/form/UIFormExtension.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

constexpr int kEventDrawDecrement = 20;
constexpr float kAutoPauseSeconds = 1;

CharacterComponent& Heroes() { return *GameEntry::Character; }

// A hero above the enemy's level earns less, one below it more.
float RewardRate(int levelGap) {
  if (levelGap == 0) return 1;
  const auto& constants = GameEntry::DataTable->GetDataTable<DRAdverntureConst>()->GetAllDataRows().at(0);
  const std::vector<float>& rates = levelGap < 0 ? constants.LevelAddRate : constants.LevelReduceRate;
  // The gap indexes the list and stops at its last entry: with 5 rates, a gap of 2 takes rates[2]
  // and a gap of 8 takes rates[4].
  return rates.at(std::min<size_t>(std::abs(levelGap), rates.size() - 1));
}

// Added in 64 bits, so the sum cannot wrap before Saturate brings it back to an int.
void Earn(int& total, float amount) { total = Saturate(int64_t{total} + Truncate(amount)); }

// Only the first piece of the bag is looked at.
bool HasBetterPiece(const CharacterData& hero) {
  for (const BagItemData& cell : GameEntry::Bag->GetBagItems()) {
    const EquipRef piece = GameEntry::Equip->GetEquip(cell.ItemId);
    if (!piece) continue;
    const auto slot =
        std::ranges::find(hero.equipList, GameEntry::Equip->GetEquipType(piece->CfgId), &CharacterEquipData::Part);
    // A piece whose type the hero has no slot for is passed over; the next that fits decides, and
    // an empty slot counts as an improvement.
    if (slot == hero.equipList.end()) continue;
    const EquipRef worn = GameEntry::Equip->GetEquip(slot->EquipId);
    return !worn || piece->strength > worn->strength;
  }
  return false;
}

}  // namespace

LUMENFALL_BEHAVIOUR(BattleScene);

void BattleScene::Bind(Fields& field) {
  BattleSlot::Bind(field);
  field("text_gold", text_gold);
  field("img_gold", img_gold);
  field("redTips", redTips);
  field("autoImg", autoImg);
  field.Action("ClickAutoFight", this, &BattleScene::ClickAutoFight);
}

const DRStage& BattleScene::Stage() const { return RowOf<DRStage>(chapterId); }

int BattleScene::Length() const { return Stage().Mength; }

int BattleScene::HeroChapterCount() const {
  const CharacterData* hero = Heroes().Get(characterId);
  // A hero with 3 chapters on record gets chapter 3, one with none gets 1. The table must have a
  // row, since the upper bound may not fall below 1.
  return std::clamp(hero ? static_cast<int>(hero->chapterDic.size()) : 1, 1, RowCount<DRStage>());
}

void BattleScene::Restore() {
  GuideStage::Set(GuideStage::kDone);
  Events().Subscribe<RequestSelectHeroGoToBattleEventArgs>(this, [this] { redTips->SetActive(false); });
  const bool resultWaits = LoadWaitingResult();
  if (resultWaits && !FindRow<DRStage>(chapterId)) {
    Settings().ThrowUnreadable(BattleFinalData::Key(index), fmt::format("there is no chapter {}", chapterId));
  }
  // This has to come before BattleFinal, because StageInfo does nothing once a result is held.
  StageInfo(resultWaits ? chapterId : HeroChapterCount());
  if (resultWaits) BattleFinal();
}

// The third slot keeps the chapter that it shows.
void BattleScene::OnHeroTaken() {
  constexpr int kLastSlotToFollowTheHero = 2;
  if (index <= kLastSlotToFollowTheHero) StageInfo(HeroChapterCount());
}

void BattleScene::StageInfo(int chapter) {
  // The chapter must not change under a run or a result, whose rewards and progress are worked out
  // from chapterId.
  if (isBattle || HasResult()) return;
  chapterId = chapter;
  ShowPlace(Stage().MapUrl, Stage().MapBlurUrl, false);
  ShowChapter();
}

void BattleScene::ShowChapter() {
  const DRStage& stage = Stage();
  text_chapter_info->SetText(fmt::format("{}(lv.{}~lv.{})", Translate(stage.Name), stage.MinLevel, stage.MaxLevel));
  const CharacterData* hero = Heroes().Get(characterId);
  ShowBestStep(hero && hero->chapterDic.contains(chapterId) ? std::max(hero->chapterDic.at(chapterId), 1) : 1);
}

void BattleScene::OnIdleBreak() {
  SetNewChapter(false);
  UIExtension::OpenPopup("AreaSelectUIForm", ChapterModel{index, chapterId, this});
}

void BattleScene::SetNewChapter(bool unseen) {
  newChapter = unseen;
  redTips->SetActive(unseen);
}

void BattleScene::ClickBattle() {
  if (!GuideStage::Is(GuideStage::kChooseHero)) GoBattle();
}

bool BattleScene::GoBattle() {
  m_nextAutoRun.Stop();
  const bool started = BattleSlot::GoBattle();
  // isBattle is tested instead of started: a call during a run is refused but leaves auto mode on,
  // while a refusal for lack of power or of a hero ends it.
  if (!isBattle) SetAuto(false);
  return started;
}

void BattleScene::OnRunStarted() {
  ReportBegin();
  redTips->SetActive(false);
  text_gold->SetNumber(0);
  text_time->SetText(ClockText(0, 0));
  levelView->SetAllLevel(chapterId, characterId, false);
  if (GuideStage::Is(GuideStage::kFirstFight)) AnnounceNow<RequestCloseTutorialUIFromEventArgs>(this);
}

void BattleScene::OnSecond() {
  if (++battleFinalData.Seconds == 60) {
    battleFinalData.Seconds = 0;
    ++battleFinalData.Minutes;
  }
  text_time->SetText(ClockText(battleFinalData.Minutes, battleFinalData.Seconds));
}

void BattleScene::OnStepStarted() {
  // level already counts the new step, while isEvent still tells of the one before, as
  // EventOrBattle sets it after the walk. Starting step 3 thus settles step 2 by its own kind.
  if (level > 1) SettleGoldAndExp(level - 1);
  ShowStep(Translate(Stage().Name));
}

void BattleScene::StartEvent() {
  eventGold =
      otherEventView->OtherEvent(StageDraws::EventId(Stage().EventRatio, kEventDrawDecrement), chapterId, level);
}

void BattleScene::StartBattle(int enemyId) {
  const int rank = Stage().RankSequence.at(level - 1);
  BattleManager::InitEnemy(enemy->Model(), enemyId, rank);
  Engage(enemyId, fmt::format("Lv.{} {}", rank, Translate(RowOf<DREnmey>(enemyId).Name)), false);
}

void BattleScene::SettleGoldAndExp(int step) {
  constexpr float kPulseScale = 1.3f;
  constexpr float kPulseSeconds = 0.2f;
  if (isEvent) {
    battleFinalData.Gold = Saturate(int64_t{battleFinalData.Gold} + eventGold);
  } else {
    const auto& rank = RowOf<DREnmeyLevel>(Stage().RankSequence.at(step - 1));
    // A rank's id doubles as the enemy's level. A hero of level 12 against rank 10 has a gap of 2
    // and takes a rate from LevelReduceRate; at 0.8, with 50 gold and a KillGold of 0.1, that
    // makes 0.8 * 50 * 1.1 = 44.
    const float rate = RewardRate(Heroes().Get(characterId)->level - rank.Id());
    Earn(battleFinalData.Gold, rate * rank.Gold * (1 + role->Model().KillGold));
    Earn(battleFinalData.Exp, rate * rank.Exp1 * (1 + role->Model().KillExp));
  }
  if (!isEvent || eventGold > 0) Tweens::Scale(*this, *img_gold, kPulseScale, kPulseSeconds).Loops(2, Loop::Yoyo);
  text_gold->SetNumber(battleFinalData.Gold);
  RegainAfterStep();
}

BattleFinaleView::Result BattleScene::Conclude() {
  if (GuideStage::Is(GuideStage::kFirstFight)) GuideStage::Set(GuideStage::kBattleFoughtKey, 1);
  if (isPass) SettleGoldAndExp(level);
  const bool isNew = RecordProgress();
  ReportComplete(isNew);
  // A result restored at a later start passes through here again. The flag is stored with it, so
  // the experience is added once.
  if (!std::exchange(battleFinalData.ExpCredited, true)) Heroes().AddExp(characterId, battleFinalData.Exp);

  text_time->SetText(Translate("UI/Timer") + ClockText(battleFinalData.Minutes, battleFinalData.Seconds));
  return {.gold = battleFinalData.Gold,
          .exp = battleFinalData.Exp,
          .isNew = isNew,
          .title = Translate(Stage().Name) + Translate("UI/AdventureComplete")};
}

bool BattleScene::RecordProgress() {
  const CharacterData* hero = Heroes().Get(characterId);
  if (!hero) return false;
  const ChapterSteps& chapters = hero->chapterDic;
  if (!chapters.contains(chapterId) || chapters.at(chapterId) <= level) {
    Heroes().SetCharacterChapterData(characterId, chapterId, level);
  }
  const int next = chapterId + 1;
  if (!isPass || chapters.contains(next) || !FindRow<DRStage>(next)) return false;
  // Auto mode ends at an unlock, and before OnResultShown, which would otherwise schedule another
  // run of the old chapter.
  SetAuto(false);
  SetNewChapter(true);
  Heroes().SetCharacterChapterData(characterId, next, 1);
  Events().Fire(this, RequestChapterUnLockEventArgs::Create(this, next));
  return true;
}

void BattleScene::OnResultShown() {
  if (isAuto) m_nextAutoRun = StartRoutine(StartAutoFight());
  if (GuideStage::Is(GuideStage::kFirstFight) && BattlePageIsShown()) UIExtension::OpenPopup("Tutorial6UIForm");
}

void BattleScene::PayOut() {
  GameEntry::Property->AddGold(battleFinalData.Gold);
  // OnRunStarted hid the dot, so it is brought back if the new chapter is still unseen.
  redTips->SetActive(newChapter);
  ShowChapter();
}

void BattleScene::ClickAutoFight() {
  if (GuideStage::Current() < GuideStage::kAutoFight) return;
  if (characterId == 0) return UIExtension::ShowToast("Battle/SelectRole");
  // A waiting result would make GoBattle refuse and switch auto mode off again.
  battleFinaleView->Collect();
  SetAuto(!isAuto);
  // A run already under way needs no start here; its result schedules the next.
  if (isAuto && !isBattle) m_nextAutoRun = Invoke(kAutoPauseSeconds, [this] { GoBattle(); });
  if (!GuideStage::Is(GuideStage::kAutoFight)) return;
  if (UGuiForm* guide = UIExtension::GetUIForm("Popup/Tutorial8UIForm")) guide->Close();
}

void BattleScene::SetAuto(bool on) {
  m_nextAutoRun.Stop();
  isAuto = on;
  autoImg->SetActive(on);
  // The hero counts as busy while auto mode is on, even between runs, so its state is written
  // anew.
  UpdateHeroState();
}

Routine BattleScene::StartAutoFight() {
  co_await WaitSeconds(kAutoPauseSeconds);
  // Does nothing if the player has already collected. It has to precede GoBattle, which refuses
  // while a result is held.
  battleFinaleView->Collect();
  co_await WaitSeconds(kAutoPauseSeconds);
  GoBattle();
}

void BattleScene::ReportBegin() const {
  const CharacterData* hero = Heroes().Get(characterId);
  const CharacterData* selected = Heroes().GetCurrentSelected();
  StatUtil::onEvent("AdventureBegin",
                    StatUtil::WithProgress({{"CharacterId", characterId},
                                            {"Level", selected ? selected->level : 0},
                                            {"Stage", chapterId},
                                            {"EquipReady", int{hero && HasBetterPiece(*hero)}},
                                            {"GiftPoint", Heroes().GetCharacterSurplusTalentPoint(characterId)},
                                            {"IsFinalStage", int{hero && chapterId == hero->HighestChapter()}}}));
}

void BattleScene::ReportComplete(bool unlocked) const {
  StatUtil::Parameters values = RunReport(unlocked);
  values.emplace_back("Stage", chapterId);
  for (const char* name : {"Hp", "Physics", "Fire", "Ice", "Poison"})
    values.emplace_back(name, role->Model().GetProperty(name));
  StatUtil::onEvent("AdventureComplete", values);
}

}  // namespace Lumenfall
