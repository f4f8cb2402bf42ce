#include "BattlePage.h"
#include "battle/views/fighter/RoleView.h"
#include "data/rows/StageRows.h"
#include "framework/data/DataTableComponent.h"

namespace Lumenfall {
namespace {

using testing::EndsWith;

const DRTower& Layer(int layer) { return *GameEntry::DataTable->GetDataTable<DRTower>()->GetDataRow(layer); }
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
  EXPECT_EQ(after.TowerLayer, before.TowerLayer);
  EXPECT_EQ(after.TowerId, before.TowerId);
  EXPECT_EQ(after.buff_1_Id, before.buff_1_Id);
  EXPECT_EQ(after.buff_2_Id, before.buff_2_Id);
  EXPECT_EQ(after.Level, 2) << "the best step";
}

TEST_F(Tower, EachVideoRedrawsTheLayerUntilTheDaysRefreshesAreSpent) {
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
  player.LeaveFor(24 * 3600);
  player.QuitAndRestart();
  OpenBattlePage();
  EXPECT_TRUE(player.Shows(In(0, "refreshBtn"))) << "a new day brings three more";
  EXPECT_EQ(TowerRecord().RefreshNum, BattleTowerData::kDailyRefreshes);
}

TEST_F(Tower, APassedLayerLeftUncollectedIsPaidOnceAfterAKill) {
  const double gold = Gold();
  Go(0);
  WaitForResult(0);
  player.KillAndRestart();
  OpenBattlePage();
  ASSERT_TRUE(ShowsResult(0));
  EXPECT_THAT(player.TextOf(In(0, "title")), EndsWith(": cleared!"));
  Collect(0);
  EXPECT_EQ(Gold(), gold + Layer(1).Gold);
  EXPECT_EQ(TowerRecord().TowerLayer, 2);
  player.KillAndRestart();
  OpenBattlePage();
  EXPECT_FALSE(ShowsResult(0));
  EXPECT_EQ(Gold(), gold + Layer(1).Gold);
}

TEST_F(Tower, TheClockRestsAtZeroAndEndsNothing) {
  Go(0);
  WaitForStep(0, 1);
  for (const char* side : {"role", "enemy"}) {
    AttackModel& fighter = player.Find(In(0, side)).GetInChildren<RoleView>()->Model();
    fighter.MaxHp = fighter.Hp = 1e9f;
  }
  player.Advance(310);
  EXPECT_EQ(player.TextOf(In(0, "text_time")), "00:00");
  EXPECT_TRUE(SlotOf(0).IsBattle());
}

}  // namespace
}  // namespace Lumenfall
