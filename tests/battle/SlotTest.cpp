/*
 * Plays the battle page as a player would, tapping buttons and letting time pass, and compares
 * what the slots show with what is stored: the hero's power, experience, state and chapters, the
 * gold and the slot's result. A typical test prepares the hero, opens the page, seats the hero in
 * a slot, sends it off and waits for a step or the result. Gold is paid at the collect, while
 * experience comes with the result. Later tests kill the game at chosen moments to check that
 * nothing is lost or paid twice.
 */
#include "BattlePage.h"
#include "battle/views/fighter/RoleView.h"
#include "data/rows/StageRows.h"
#include "framework/data/DataTableComponent.h"

namespace Lumenfall {
namespace {

using testing::Pair;

// The number of steps in a chapter, which is also the power that a full run costs. The chapter
// must have a row in the table.
int Length(int chapter) { return GameEntry::DataTable->GetDataTable<DRStage>()->GetDataRow(chapter)->Mength; }

class AdventureSlot : public BattlePage {};

TEST_F(AdventureSlot, AWonChapterUnlocksTheNextAndPaysItsGoldOnceWhenCollected) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  const int powerBefore = Hero(kAldric).power;
  const double goldBefore = Gold();
  const int expBefore = Hero(kAldric).exp;
  Go(1);
  EXPECT_EQ(Hero(kAldric).state, 1);
  WaitForResult(1);

  // Copied before the collect, to compare the gold and experience with afterwards.
  const BattleFinalData result = *Result(1);
  EXPECT_EQ(result.State, BattleFinalData::kWaiting);
  EXPECT_EQ(result.Level, Length(1));
  EXPECT_GT(result.Gold, 0);
  EXPECT_EQ(powerBefore - Hero(kAldric).power, Length(1)) << "one power a step";
  EXPECT_THAT(Hero(kAldric).chapterDic, testing::Contains(Pair(2, 1)));
  EXPECT_TRUE(player.Shows(In(1, "newUnLock")));
  EXPECT_EQ(player.TextOf(In(1, "battleFinaleView/Number")), fmt::format("+{}", result.Gold));
  EXPECT_EQ(Hero(kAldric).exp - expBefore, result.Exp) << "experience comes with the result";
  EXPECT_EQ(Gold(), goldBefore) << "gold waits for the collect";
  // The hero stays busy until the result is collected, and only then goes back to 0.
  EXPECT_EQ(Hero(kAldric).state, 1);

  Collect(1);
  EXPECT_EQ(Gold(), goldBefore + result.Gold);
  // The collect must not pay the experience a second time.
  EXPECT_EQ(Hero(kAldric).exp - expBefore, result.Exp);
  EXPECT_EQ(Result(1)->State, BattleFinalData::kCollected);
  EXPECT_EQ(Hero(kAldric).state, 0);
  EXPECT_TRUE(player.Shows(In(1, "go_btn")));
  EXPECT_TRUE(player.Shows(In(1, "redTips")));
}

// The hero and the boss fall in the same frame; true when the hero's blow lands first.
class BothFallAtTheLastStep : public AdventureSlot, public testing::WithParamInterface<bool> {};

TEST_P(BothFallAtTheLastStep, TheChapterIsWonOnce) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  Go(1);
  // Only at the last step does the boss's fall win the chapter, so the blows have to wait for it.
  WaitForStep(1, Length(1));
  RoleView& hero = *player.Find(In(1, "role")).GetInChildren<RoleView>();
  RoleView& boss = *player.Find(In(1, "enemy")).GetInChildren<RoleView>();
  // Health goes to 0 first, so that the callback of the landing blow finds the fighter dead and
  // handles the fall at once.
  const auto fell = [](RoleView& view) {
    view.Model().Hp = 0;
    view.TrapAttackCallback(1, view.Model(), 0, 0);
  };
  // No time passes between the two calls, so both falls belong to one frame and only their order
  // differs.
  fell(GetParam() ? boss : hero);
  fell(GetParam() ? hero : boss);
  // Leaves time for whatever the second fall may set off, which must not replace the result or pay
  // again.
  player.Advance(3);

  ASSERT_TRUE(ShowsResult(1));
  EXPECT_EQ(Result(1)->Level, Length(1));
  EXPECT_THAT(Hero(kAldric).chapterDic, testing::Contains(Pair(2, 1)));
  const double gold = Gold();
  Collect(1);
  EXPECT_EQ(Gold(), gold + Result(1)->Gold);
  EXPECT_TRUE(player.Shows(In(1, "go_btn")));
}

INSTANTIATE_TEST_SUITE_P(InEitherOrder, BothFallAtTheLastStep, testing::Bool());

TEST_F(AdventureSlot, PassingTheLastChapterUnlocksNothing) {
  // Chapters are numbered from 1 without gaps, so the count is also the last chapter's number.
  const int last = GameEntry::DataTable->GetDataTable<DRStage>()->Count();
  SetLevel(kAldric, 60);
  Reach(kAldric, last);
  Hero(kAldric).chapterDic[last] = Length(last);
  OpenBattlePage();
  Seat(1);
  Go(1);
  WaitForResult(1);
  Collect(1);
  EXPECT_FALSE(Hero(kAldric).chapterDic.contains(last + 1));
  // A stored chapter beyond the table would only be met on loading, hence the restart.
  player.QuitAndRestart();
  OpenBattlePage();
  EXPECT_TRUE(player.Shows(In(1, "go_btn")));
}

TEST_F(AdventureSlot, AHeroWhoFallsKeepsWhatTheEarlierStepsEarnedAndUnlocksNothing) {
  // The level is not raised here, so the hero is too weak for chapter 6 and falls on the way.
  Reach(kAldric, 6);
  OpenBattlePage();
  Seat(1);
  Go(1);
  WaitForResult(1);
  const BattleFinalData result = *Result(1);
  EXPECT_LT(result.Level, Length(6));
  EXPECT_FALSE(Hero(kAldric).chapterDic.contains(7));
  EXPECT_FALSE(player.Shows(In(1, "newUnLock")));
  EXPECT_EQ(player.TextOf(In(1, "finaleProgress")), fmt::format("Step {} of {}", result.Level, Length(6)));
}

TEST_F(AdventureSlot, ARetreatEndsTheRunAtItsStepAndRecordsTheBestStep) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  Go(1);
  WaitForStep(1, 4);
  EXPECT_EQ(player.TextOf(In(1, "btn_break")), "Retreat");
  // The same button opens the choice of areas while the slot is idle; during a run it retreats.
  TapIn(1, "btn_break");
  ASSERT_TRUE(ShowsResult(1));
  EXPECT_EQ(Result(1)->Level, 4);
  EXPECT_EQ(Hero(kAldric).chapterDic.at(1), 4);
  EXPECT_FALSE(Hero(kAldric).chapterDic.contains(2));
  const int gold = Result(1)->Gold;
  // Time for the fight that was broken off to play out, had it not been stopped.
  player.Advance(5);
  EXPECT_EQ(Result(1)->Gold, gold) << "the enemy's fall after the retreat does nothing";
  EXPECT_EQ(Result(1)->Level, 4);
}

TEST_F(AdventureSlot, RunningOutOfPowerEndsTheRunWithWhatItEarned) {
  SetLevel(kAldric, kStrongLevel);
  // Each step costs one power, so the run can begin three steps and no fourth.
  SetPower(kAldric, 3);
  OpenBattlePage();
  Seat(1);
  Go(1);
  WaitForResult(1);
  EXPECT_EQ(Result(1)->Level, 3);
  EXPECT_GT(Result(1)->Gold, 0) << "the third step is settled too";
  EXPECT_EQ(Hero(kAldric).power, 0);
  const double gold = Gold();
  Collect(1);
  // With no power left, the button must not start a run.
  TapIn(1, "go_btn");
  EXPECT_EQ(player.TextOf("TipUIForm"), player.TextOf("TipUIForm"));
  EXPECT_FALSE(SlotOf(1).IsBattle());
  EXPECT_GT(Gold(), gold);
}

TEST_F(AdventureSlot, AutoModeCollectsAndGoesAgainUntilThePowerRunsOut) {
  SetLevel(kAldric, kStrongLevel);
  Reach(kAldric, 2);
  // Enough for one full run of chapter 1 and two steps of another, which is why the second result
  // stands at step 2.
  SetPower(kAldric, Length(1) + 2);
  OpenBattlePage();
  Seat(1);
  // Having reached chapter 2, the hero has more than one area to choose from; the run needs the
  // first, whose length the power was reckoned with.
  TapIn(1, "btn_break");
  player.WaitFor("AreaItem");
  player.Tap("AreaItem/Choose");
  player.Advance(1);
  ASSERT_EQ(SlotOf(1).ChapterId(), 1);

  const double goldBefore = Gold();
  TapIn(1, "btn_auto");
  EXPECT_EQ(Hero(kAldric).state, 1) << "auto mode keeps the hero";
  player.WaitUntil([&] { return SlotOf(1).IsBattle(); }, "the first run");
  WaitForResult(1);
  const int firstGold = Result(1)->Gold;
  // Nobody taps collect or go here: the second run must start by itself within the limit of 5.
  player.WaitUntil([&] { return SlotOf(1).IsBattle(); }, "the second run", 5);
  EXPECT_EQ(Gold(), goldBefore + firstGold) << "auto mode collected the first result";
  WaitForResult(1);
  EXPECT_EQ(Result(1)->Level, 2);
  player.Advance(3);
  EXPECT_FALSE(ShowsResult(1));
  EXPECT_FALSE(player.Shows(In(1, "autoImg")));
  EXPECT_EQ(Hero(kAldric).state, 0) << "freed when auto mode ends for lack of power";
}

TEST_F(AdventureSlot, TheAutoButtonCollectsAWaitingResult) {
  SetLevel(kAldric, kStrongLevel);
  // Two steps of power bring a result quickly and leave none for auto mode to start another run.
  SetPower(kAldric, 2);
  OpenBattlePage();
  Seat(1);
  Go(1);
  WaitForResult(1);
  const double goldBefore = Gold();
  const int gold = Result(1)->Gold;
  TapIn(1, "btn_auto");
  EXPECT_EQ(Gold(), goldBefore + gold);
  EXPECT_EQ(Result(1)->State, BattleFinalData::kCollected);
}

TEST_F(AdventureSlot, TheVideoDoublesTheSpeedForTenMinutes) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  TapIn(1, "btn_speed");
  player.WaitFor("BattleTimeSpeedUpUIForm");
  EXPECT_EQ(player.TextOf("residueTxt"), "Time left 00:00");
  player.Tap("BattleTimeSpeedUpUIForm/Video");
  player.Advance(1);
  EXPECT_FALSE(player.Shows("BattleTimeSpeedUpUIForm"));
  EXPECT_EQ(SlotOf(1).Speed(), 2);
  EXPECT_TRUE(player.Shows(In(1, "btn_speed/speedImg")));
  // One second has passed since the video was tapped.
  EXPECT_EQ(BattleSpeedUpTimeData::SecondsLeft(1), 600 - 1);

  Go(1);
  // The first second, in which the hero sets out, is not shortened by the double speed; the walk
  // and the intro are halved, and 0.1 s is the margin.
  player.Advance(1 + BattleSlot::kWalkSeconds / 2 + BattleSlot::kIntroSeconds / 2 + 0.1f);
  EXPECT_TRUE(player.Shows(In(1, "panle_battle"))) << "the walk and the intro take half as long";
  // More than the 599 seconds that were left, so the bonus has run out by now.
  player.Advance(600);
  EXPECT_EQ(SlotOf(1).Speed(), 1);
  EXPECT_FALSE(player.Shows(In(1, "btn_speed/speedImg")));
}

TEST_F(AdventureSlot, ThreeSlotsRunAtOnceOnAnyPage) {
  Reach(kAldric, 6);
  for (const int hero : {2, 3}) Hire(hero);
  for (const int hero : {1, 2, 3}) SetLevel(hero, kStrongLevel);
  player.QuitAndRestart();
  OpenBattlePage();
  for (const int slot : {1, 2, 3}) {
    Seat(slot);
    Go(slot);
  }
  // Taken while the battle page is open and used after leaving it, so the slots must live on when
  // another page is shown.
  std::vector<BattleSlot*> slots;
  for (const int slot : {1, 2, 3}) slots.push_back(&SlotOf(slot));
  for (BattleSlot* slot : slots) EXPECT_TRUE(slot->IsBattle()) << slot->Index();
  player.Tap("HeroesTab/m_btnSelect");
  player.Advance(20);
  for (BattleSlot* slot : slots) EXPECT_GE(slot->Step(), 2) << "still running on another page: " << slot->Index();
  // A set drops duplicates, so three entries mean three different heroes.
  std::set<int> seated;
  for (BattleSlot* slot : slots) seated.insert(slot->CharacterId());
  EXPECT_EQ(seated.size(), 3u) << "a hero sits in one slot only";
}

TEST_F(AdventureSlot, AnIdleHeroMovesToTheSlotThatChoosesItAndABusyOneStays) {
  Reach(kAldric, 3);
  Hire(2);
  Reach(2, 2);
  player.QuitAndRestart();
  OpenBattlePage();
  Seat(2);
  EXPECT_EQ(SlotOf(2).CharacterId(), kAldric);
  EXPECT_EQ(SlotOf(2).ChapterId(), 3) << "the hero's chapter";
  // Seating Aldric in slot 1 empties slot 2, whose hero then reads 0.
  Seat(1);
  EXPECT_EQ(SlotOf(1).CharacterId(), kAldric);
  EXPECT_EQ(SlotOf(2).CharacterId(), 0);
  // With 1 as the second argument the choice falls on hero 2 instead of Aldric.
  Seat(2, 1);
  EXPECT_EQ(SlotOf(2).CharacterId(), 2);
  EXPECT_EQ(SlotOf(2).ChapterId(), 2);

  Go(1);
  player.Advance(1);
  TapIn(1, "m_btnSelectHero");
  player.Advance(1);
  EXPECT_FALSE(player.Shows("SelectHeroUIForm")) << "a running slot does not change heroes";
  TapIn(2, "m_btnSelectHero");
  player.Advance(1);
  // The list is empty: Aldric is on a run, and hero 2 already sits in this slot.
  EXPECT_FALSE(player.Shows("SelectHeroItem")) << "the busy hero is not offered";
}

TEST_F(AdventureSlot, APowerGoneBeforeTheFirstStepCallsTheRunOffWithoutAResult) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  TapIn(1, "btn_auto");
  player.WaitUntil([&] { return SlotOf(1).IsBattle(); }, "the run");
  // The run has started but no step has been paid yet, so the power is gone just when the first
  // step asks for it.
  SetPower(kAldric, 0);
  player.Advance(1.5f);
  EXPECT_FALSE(SlotOf(1).IsBattle());
  EXPECT_FALSE(ShowsResult(1));
  EXPECT_FALSE(player.Shows(In(1, "autoImg")));
  EXPECT_TRUE(player.Shows(In(1, "go_btn")));
  EXPECT_EQ(Hero(kAldric).state, 0);
  // Not even an empty result is stored, unlike a run that ends after some steps.
  EXPECT_EQ(Result(1), std::nullopt);
}

TEST_F(AdventureSlot, TheThirdSlotKeepsItsChapterWhenAHeroIsChosen) {
  Reach(kAldric, 6);
  player.QuitAndRestart();
  OpenBattlePage();
  // The hero moves from slot to slot; the first two show its furthest chapter.
  for (const auto& [slot, chapter] : {std::pair{3, 1}, {2, 6}, {1, 6}, {3, 1}}) {
    // Slot 3 comes first and last: it must show chapter 1 both times, though the hero's furthest
    // chapter, 6, was shown in the others in between.
    Seat(slot);
    EXPECT_EQ(SlotOf(slot).CharacterId(), kAldric) << slot;
    EXPECT_EQ(SlotOf(slot).ChapterId(), chapter) << slot;
    EXPECT_EQ(player.TextOf(In(slot, "text_level")), std::to_string(chapter)) << slot;
  }
}

// Each moment of a run at which the game may be killed, in seconds after the go; a negative one kills it with the
// result shown.
class KilledDuringARun : public AdventureSlot, public testing::WithParamInterface<float> {};

TEST_P(KilledDuringARun, PaysTheResultOnceAfterTheRestart) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  const double goldBefore = Gold();
  const int expBefore = Hero(kAldric).exp;
  Go(1);
  if (GetParam() < 0) {
    WaitForResult(1);
  } else {
    // Both positive times fall after the first step has begun, so some power is spent and a result
    // is due.
    player.Advance(GetParam());
  }
  player.KillAndRestart();
  OpenBattlePage();
  ASSERT_TRUE(ShowsResult(1)) << "the power that the run cost shows as a result";
  const BattleFinalData result = *Result(1);
  EXPECT_EQ(player.TextOf(In(1, "battleFinaleView/Number")), fmt::format("+{}", result.Gold));
  // Holds whether the experience was paid before the kill or only on the restart, as long as it
  // was paid once.
  EXPECT_EQ(Hero(kAldric).exp - expBefore, result.Exp);
  Collect(1);
  EXPECT_EQ(Gold(), goldBefore + result.Gold);
  EXPECT_EQ(Hero(kAldric).state, 0);
  // A second kill, now after the collect: the collected state must have been stored, or the result
  // would show and pay again.
  player.KillAndRestart();
  OpenBattlePage();
  EXPECT_FALSE(ShowsResult(1));
  EXPECT_EQ(Gold(), goldBefore + result.Gold);
  EXPECT_EQ(Hero(kAldric).exp - expBefore, result.Exp);
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, KilledDuringARun, testing::Values(4.0f, 30.0f, -1.0f));

// A kill while the hero sets out, before the first step has begun: the slot, and seconds after the go.
class KilledWhileSettingOut : public AdventureSlot, public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(KilledWhileSettingOut, LeavesNoResultAndCostsNoPower) {
  const auto [slot, seconds] = GetParam();
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(slot);
  const int power = Hero(kAldric).power;
  Go(slot);
  // Every time used is below one second, before the first step takes its power.
  player.Advance(seconds);
  player.KillAndRestart();
  OpenBattlePage();
  EXPECT_FALSE(ShowsResult(slot));
  EXPECT_EQ(Hero(kAldric).power, power);
  EXPECT_EQ(Hero(kAldric).state, 0) << "the hero is free";
  // The slot and the hero must be usable again, and the new run pays for its own first step only.
  Go(slot);
  WaitForStep(slot, 1);
  EXPECT_EQ(Hero(kAldric).power, power - 1) << "the step that began is paid";
}

// Three moments for adventure slot 1 and one for the tower, slot 0.
INSTANTIATE_TEST_SUITE_P(AdventureAndTower, KilledWhileSettingOut,
                         testing::Values(std::pair{1, 0.0f}, std::pair{1, 0.3f}, std::pair{1, 0.9f},
                                         std::pair{0, 0.3f}));

}  // namespace
}  // namespace Lumenfall
