/*
 * Plays tower battles through the battle page in slot 0 and compares what the page shows with the
 * stored tower record, the balances and the table rows. The fixture opens the page with a hero
 * already seated; a battle case then calls Go, waits for a step or a result, and collects or
 * retreats. Showing a result pays nothing and Collect does the paying, so balances are read before
 * Go and again after Collect. Restarts within a case show what survives in stored data.
 */
#include "BattlePage.h"
#include "battle/views/fighter/RoleView.h"
#include "data/rows/StageRows.h"
#include "framework/data/DataTableComponent.h"

namespace Lumenfall {
namespace {

using testing::EndsWith;

// The reference points into the loaded table and the row is not checked for null, so the layer
// must exist. A restart reloads the tables, so fetch the row again afterwards.
const DRTower& Layer(int layer) { return *GameEntry::DataTable->GetDataTable<DRTower>()->GetDataRow(layer); }
// Returns a copy, so a record taken before a battle stays unchanged for comparison with one taken
// after it.
BattleTowerData TowerRecord() { return *BattleTowerData::Load(); }

class Tower : public BattlePage {
 protected:
  Tower() {
    SetLevel(kAldric, kStrongLevel);
    OpenBattlePage();
    Seat(0);
  }
};

TEST_F(Tower, APassedLayerPaysWhenCollectedAndMovesUpWithNewBuffs) {
  const double gold = Gold();
  const int gems = GameEntry::Property->GetGem();
  Go(0);
  EXPECT_EQ(player.TextOf(In(0, "text_time")), "04:59");
  WaitForResult(0);
  EXPECT_THAT(player.TextOf(In(0, "title")), EndsWith(": cleared!"));
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Result(0)->Diamond, Layer(1).Spar);

  Collect(0);
  EXPECT_EQ(Gold(), gold + Layer(1).Gold);
  EXPECT_EQ(GameEntry::Property->GetGem(), gems + Layer(1).Spar);
  const BattleTowerData tower = TowerRecord();
  // Collecting a pass moves the record to layer 2, puts the step back to 1 and restores the full
  // number of refreshes.
  EXPECT_EQ(tower.TowerLayer, 2);
  EXPECT_EQ(tower.Level, 1);
  EXPECT_EQ(tower.RefreshNum, BattleTowerData::kDailyRefreshes);
  EXPECT_EQ(SlotOf(0).ChapterId(), 2);
  EXPECT_EQ(Hero(kAldric).state, 0);
  EXPECT_EQ(player.TextOf(In(0, "text_chapter_info")), "Tower, floor 2");
}

TEST_F(Tower, ARetreatPaysNothingAndKeepsTheLayerItsBuffsAndItsEnemies) {
  const BattleTowerData before = TowerRecord();
  const double gold = Gold();
  Go(0);
  WaitForStep(0, 2);
  TapIn(0, "btn_break");
  EXPECT_THAT(player.TextOf(In(0, "title")), EndsWith(": not this time"));
  Collect(0);
  const BattleTowerData after = TowerRecord();
  EXPECT_EQ(Gold(), gold);
  // Equal ids show that a retreat draws no new enemies or buffs; only the best step, 2 here, moves
  // on.
  EXPECT_EQ(after.TowerLayer, before.TowerLayer);
  EXPECT_EQ(after.TowerId, before.TowerId);
  EXPECT_EQ(after.buff_1_Id, before.buff_1_Id);
  EXPECT_EQ(after.buff_2_Id, before.buff_2_Id);
  EXPECT_EQ(after.Level, 2) << "the best step";
}

TEST_F(Tower, EachVideoRedrawsTheLayerUntilTheDaysRefreshesAreSpent) {
  // The form shows the count before the video spends one: with three refreshes it reads 3, 2, 1
  // while the record goes to 2, 1, 0.
  for (int left = BattleTowerData::kDailyRefreshes; left > 0; --left) {
    TapIn(0, "refreshBtn");
    player.WaitFor("BattleRefreshTowerUIForm");
    EXPECT_EQ(player.TextOf("TimeText"), fmt::format("Refreshes left: {}", left));
    player.Tap("BattleRefreshTowerUIForm/Video");
    player.Advance(1);
    EXPECT_EQ(TowerRecord().RefreshNum, left - 1);
    EXPECT_EQ(TowerRecord().Level, 1);
  }
  EXPECT_FALSE(player.Shows(In(0, "refreshBtn")));
  player.QuitAndRestart();
  OpenBattlePage();
  EXPECT_FALSE(player.Shows(In(0, "refreshBtn")));
  // A full day away crosses a date change whatever the hour at which the test starts.
  player.LeaveFor(24 * 3600);
  player.QuitAndRestart();
  OpenBattlePage();
  EXPECT_TRUE(player.Shows(In(0, "refreshBtn"))) << "a new day brings three more";
  EXPECT_EQ(TowerRecord().RefreshNum, BattleTowerData::kDailyRefreshes);
}

// A passed layer as the tables have it, and one that pays no gold.
class PassedLayerLeftUncollected : public Tower, public testing::WithParamInterface<bool> {};

TEST_P(PassedLayerLeftUncollected, IsPaidOnceAfterAKill) {
  // Changes the loaded row in memory only. With no gold to pay, the pass has to be recognised by
  // something other than the gold.
  if (GetParam()) const_cast<DRTower&>(Layer(1)).Gold = 0;
  const int layerGold = Layer(1).Gold;
  const double gold = Gold();
  const int gems = GameEntry::Property->GetGem();
  Go(0);
  WaitForResult(0);
  player.KillAndRestart();
  OpenBattlePage();
  ASSERT_TRUE(ShowsResult(0));
  EXPECT_THAT(player.TextOf(In(0, "title")), EndsWith(": cleared!"));
  // The restart reads the tables again.
  const int shownGold = std::stoi(player.TextOf(In(0, "battleFinaleView/Number")).substr(1));
  // After the zero-gold case the reloaded row no longer matches the 0 read earlier, so only the
  // unchanged case compares the two. The checks below rely on the amount shown.
  if (!GetParam()) {
    EXPECT_EQ(shownGold, layerGold);
  }
  Collect(0);
  EXPECT_EQ(Gold(), gold + shownGold);
  EXPECT_EQ(GameEntry::Property->GetGem(), gems + Layer(1).Spar);
  EXPECT_EQ(TowerRecord().TowerLayer, 2);
  // A second restart shows that collecting removed the stored result, so it cannot be paid twice.
  player.KillAndRestart();
  OpenBattlePage();
  EXPECT_FALSE(ShowsResult(0));
  EXPECT_EQ(Gold(), gold + shownGold);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutGold, PassedLayerLeftUncollected, testing::Bool());

// A result of the first layer's last step, as stored text; whether it counts as passed.
class StoredTowerResult : public Tower, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(StoredTowerResult, RestoresAsPassedOrFailed) {
  const auto [fields, passed] = GetParam();
  // In the format string doubled braces print as single ones; the two plain pairs take the number
  // of the last step and the fields of the case.
  GameEntry::Setting->SetString(
      BattleFinalData::Key(0),
      fmt::format(R"({{"State":0,"ChapterId":1,"Seconds":40,"Minutes":1,"Level":{},{}}})", Layer(1).Mength, fields));
  player.QuitAndRestart();
  OpenBattlePage();
  ASSERT_TRUE(ShowsResult(0));
  EXPECT_THAT(player.TextOf(In(0, "title")), EndsWith(passed ? ": cleared!" : ": not this time"));
  Collect(0);
  EXPECT_EQ(TowerRecord().TowerLayer, passed ? 2 : 1);
}

// Without a Passed field the amounts decide: 190 and 18 count as a pass, 0 and 0 as a failure.
// With the field, it wins over the amounts, so 190 and 18 with false is a failure.
INSTANTIATE_TEST_SUITE_P(OldAndNew, StoredTowerResult,
                         testing::Values(std::pair{R"("Gold":190,"Diamond":18)", true},
                                         std::pair{R"("Gold":0,"Diamond":0)", false},
                                         std::pair{R"("Gold":0,"Diamond":18,"Passed":true)", true},
                                         std::pair{R"("Gold":190,"Diamond":18,"Passed":false)", false}));

TEST_F(Tower, TheClockRestsAtZeroWhileTheTimeUsedGoesOn) {
  Go(0);
  WaitForStep(0, 1);
  RoleView& hero = *player.Find(In(0, "role")).GetInChildren<RoleView>();
  RoleView& foe = *player.Find(In(0, "enemy")).GetInChildren<RoleView>();
  // Health this high keeps both sides standing for the whole 325 seconds.
  for (RoleView* side : {&hero, &foe}) side->Model().MaxHp = side->Model().Hp = 1e9f;
  player.Advance(325);
  EXPECT_EQ(player.TextOf(In(0, "text_time")), "00:00");
  EXPECT_TRUE(SlotOf(0).IsBattle()) << "the end of the time ends nothing";

  foe.Model().Hp = 0;
  foe.TrapAttackCallback(1, foe.Model(), 0, 0);
  WaitForStep(0, 2);
  const BattleFinalData step = *Result(0);
  // 325 seconds is 5:25, already past the end of the countdown. The upper bound leaves 15 seconds
  // for reaching the steps.
  const int used = step.Minutes * 60 + step.Seconds;
  EXPECT_GE(used, 325) << "the time used at the second step's start";
  EXPECT_LE(used, 340);
  TapIn(0, "btn_break");
  EXPECT_EQ(player.TextOf(In(0, "timeText")), fmt::format("Time used {:02}:{:02}", step.Minutes, step.Seconds));
  EXPECT_EQ(player.TextOf(In(0, "text_time")), "Time left 00:00");
}

}  // namespace
}  // namespace Lumenfall
