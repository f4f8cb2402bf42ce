/*
 * Checks how the battle's progress is kept in the settings: heroes and speed-up times by slot, one
 * result for each slot, and the tower's record. Values are stored and loaded through the record
 * types, and the raw text under a key is read or written directly where its names, their order or
 * a missing field matter.
 */
#include "battle/BattleRecords.h"
#include "battle/BattleTest.h"

namespace Lumenfall {
namespace {

struct BattleRecords : BattleTest {
  // The same component that GameEntry::Setting points at, so the tests see the text that the
  // records write.
  SettingComponent& settings = The<SettingComponent>();
};

TEST_F(BattleRecords, ASlotMissingFromTheRecordsHasNoHeroAndNoSpeedUp) {
  EXPECT_EQ(BattleData::HeroIn(0), 0);
  EXPECT_EQ(BattleSpeedUpTimeData::SecondsLeft(0), 0);
  EXPECT_FALSE(settings.HasSetting("battle")) << "reading creates nothing";
  EXPECT_FALSE(settings.HasSetting("battleSpeedUpTime"));

  BattleData::StoreHero(0, 7);
  // Skips slot 1, which must then read as having no hero, although the slots on both sides of it
  // are taken.
  BattleData::StoreHero(2, 9);
  BattleData::StoreHero(0, 8);
  BattleSpeedUpTimeData::StoreSeconds(1, 600);
  EXPECT_EQ(BattleData::HeroIn(0), 8);
  EXPECT_EQ(BattleData::HeroIn(1), 0);
  EXPECT_EQ(BattleData::HeroIn(2), 9);
  EXPECT_EQ(BattleSpeedUpTimeData::SecondsLeft(0), 0);
  EXPECT_EQ(BattleSpeedUpTimeData::SecondsLeft(1), 600);
  EXPECT_THAT(settings.GetString("battle"), HasSubstr("battleRole"));
  EXPECT_THAT(settings.GetString("battleSpeedUpTime"), HasSubstr("battleSpeedUpTime"));
}

TEST_F(BattleRecords, EachSlotKeepsItsResultUnderItsOwnKeyInFieldOrder) {
  // No two fields hold the same number, so a mix-up between them shows.
  const BattleFinalData result{.State = BattleFinalData::kCollected,
                               .ChapterId = 2,
                               .Seconds = 41,
                               .Minutes = 12,
                               .Level = 30,
                               .Gold = 1500,
                               .Exp = 700,
                               .Diamond = 5};
  result.Store(3);
  EXPECT_EQ(BattleFinalData::Load(2), std::nullopt);
  const auto loaded = BattleFinalData::Load(3);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->State, 1);
  EXPECT_EQ(loaded->ChapterId, 2);
  EXPECT_EQ(loaded->Seconds, 41);
  EXPECT_EQ(loaded->Minutes, 12);
  EXPECT_EQ(loaded->Level, 30);
  EXPECT_EQ(loaded->Gold, 1500);
  EXPECT_EQ(loaded->Exp, 700);
  EXPECT_EQ(loaded->Diamond, 5);

  const std::string text = settings.GetString("battleOver_3");
  size_t last = 0;
  for (const char* field : {"State", "ChapterId", "Seconds", "Minutes", "Level", "Gold", "Exp", "Diamond"}) {
    // The quotes keep a name from matching inside a longer one. The text opens with a brace, so
    // even the first name is found past 0.
    const size_t at = text.find(fmt::format("\"{}\"", field));
    ASSERT_NE(at, std::string::npos) << field;
    EXPECT_GT(at, last) << field;
    last = at;
  }
}

TEST_F(BattleRecords, AResultSavedWithoutTheCreditMarkIsNotYetCredited) {
  // Fields missing from the text do not stop the others from loading, and ExpCredited is then
  // false.
  settings.SetString("battleOver_0", R"({"State":0,"ChapterId":1,"Level":4,"Exp":90})");
  const auto loaded = BattleFinalData::Load(0);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Level, 4);
  EXPECT_EQ(loaded->Exp, 90);
  EXPECT_FALSE(loaded->ExpCredited);
}

TEST_F(BattleRecords, ANewTowerRecordStartsOnTheFirstLayerWithTheDaysRefreshes) {
  EXPECT_EQ(BattleTowerData::Load(), std::nullopt);
  const BattleTowerData fresh;
  EXPECT_EQ(fresh.TowerLayer, 1);
  EXPECT_EQ(fresh.TowerId, 0);
  EXPECT_EQ(fresh.Level, 1);
  EXPECT_EQ(fresh.RefreshNum, 3);
  EXPECT_EQ(fresh.RefreshTime, game->clock.Now());

  // Changes two fields; the refreshes and their time must come back as the new record had them.
  BattleTowerData tower = fresh;
  tower.TowerLayer = 6;
  tower.buff_2_Id = 400;
  tower.Store();
  const auto loaded = BattleTowerData::Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->TowerLayer, 6);
  EXPECT_EQ(loaded->buff_2_Id, 400);
  EXPECT_EQ(loaded->RefreshNum, 3);
  EXPECT_EQ(loaded->RefreshTime, fresh.RefreshTime);
}

}  // namespace
}  // namespace Lumenfall
