/*
 * Loads tables by name through DataTableExtension and checks the outcome as the rest of the
 * program sees it, through success and failure events. A request completes over the following
 * frames, so the cases request first, run frames and then look at the recorded calls, the warnings
 * and the tables. Further cases cover when the cache fills itself and whether the shipped tables
 * load without a warning or an error.
 */
#include "data/CacheDataTableComponent.h"
#include "data/DataTableExtension.h"
#include "framework/Framework.h"
#include "framework/FrameworkTest.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"
#include "shell/messages/StartupMessages.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct TableLoading : FrameworkTest {
  // The references declared at the end of the struct are already bound when this body runs. Both
  // handlers write into the same list, so a case can compare successes and failures together.
  TableLoading() {
    GameEntry::DataTable = &tables;
    GameEntry::Event = &events;
    events.Subscribe<LoadDataTableSuccessEventArgs>(&owner, [this](const auto& loaded) {
      // The owner passed to Load has to come back in the event, which lets a subscriber recognise
      // its own requests.
      EXPECT_TRUE(Holds(loaded.UserData, &owner));
      calls.push_back("loaded " + loaded.DataTableAssetName);
    });
    events.Subscribe<LoadDataTableFailureEventArgs>(&owner, [this](const auto& failed) {
      EXPECT_TRUE(Holds(failed.UserData, &owner));
      calls.push_back(failed.ErrorMessage);
    });
  }
  ~TableLoading() override {
    GameEntry::DataTable = nullptr;
    GameEntry::Event = nullptr;
  }

  void Load(std::string_view name, const std::string& assetName) {
    DataTableExtension::LoadDataTable(tables, name, assetName, &owner);
  }

  DataTableComponent& tables = The<DataTableComponent>();
  EventComponent& events = The<EventComponent>();
};

TEST_F(TableLoading, NamesThatGiveNoTableAreWarnedOf) {
  // Each request gets an existing file, so the name alone is at fault. The empty name and the one
  // with two underscores are refused for their form; Dragon passes that check and fails when its
  // row class is looked up.
  for (const char* name : {"", "Stage_Hard_Again", "Dragon"}) Load(name, WriteAsset("DataTables/x.txt", "1"));
  Frames(2);
  EXPECT_THAT(log.warnings, ElementsAre("Data table name is invalid.", "Data table name is invalid.",
                                        "Can not get data row type with class name 'Lumenfall.DRDragon'."));
  EXPECT_EQ(tables.Count(), 0);
  // A refused name raises neither event, so a caller waiting for one would get no answer.
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TableLoading, ASecondTableOfOneRecordClassHasItsOwnName) {
  // The part before the underscore selects the record class and the part after it names the table,
  // so both tables exist side by side.
  const std::string easy = WriteAsset("DataTables/BattleCondition.txt", "1\t0\n");
  const std::string hard = WriteAsset("DataTables/BattleCondition_Hard.txt", "1\t0\n2\t5\n");
  Load("BattleCondition", easy);
  Load("BattleCondition_Hard", hard);
  Frames(2);

  // Compared without regard to order, so the case does not depend on which load finishes first.
  EXPECT_THAT(calls, UnorderedElementsAre("loaded " + easy, "loaded " + hard));
  EXPECT_EQ(tables.GetDataTable<DRBattleCondition>()->Count(), 1);
  EXPECT_EQ(tables.GetDataTable<DRBattleCondition>("Hard")->GetDataRow(2)->Param, 5);
}

// What the failure event says of a missing, a truncated and a garbled table.
TEST_F(TableLoading, AFailedTableSaysWhichAndWhere) {
  // No file was written for this one. The other two exist but break while being parsed, and their
  // messages name the row or line.
  Load("Music", "Assets/Project/DataTables/Music.bytes");
  // The row says it has 9 bytes and has 2.
  Load("ShopPage", WriteAsset("DataTables/ShopPage.bytes", std::string("\x09\x01\x00", 3)));
  // The first line is valid and the second has x where a list of integers is expected.
  Load("Suit", WriteAsset("DataTables/Suit.txt", "1\tGreen\t#0f0\t\t1,2\t\n2\tRed\t#f00\t\t1,x\t\n"));
  Frames(2);

  EXPECT_THAT(calls, UnorderedElementsAre(HasSubstr("Music.bytes: cannot be read"),
                                          HasSubstr("ShopPage: row 1: a length of 9 does not fit the 2 bytes left"),
                                          HasSubstr("Suit: line 2: SuitEffect: 'x' is not an integer")));
  // The table exists but is empty: one bad line also discards the good line before it.
  EXPECT_EQ(tables.GetDataTable<DRSuit>()->Count(), 0);
  TakeErrors();
}

TEST_F(TableLoading, TheCacheFillsOnTheFirstHandShakeMessage) {
  auto& cache = SceneRoot().Add<CacheDataTableComponent>();
  Load("Suit", WriteAsset("DataTables/Suit.txt", "4\tGreen\t#0f0\t\t2,31\t10101001\n"));
  Frames(2);
  // Loading the table does not fill the cache by itself; that takes the event fired below and one
  // more frame.
  EXPECT_TRUE(cache.Suit.empty());

  events.Fire(this, ReadyInitiaGameDataEventArgs::Create());
  Frames();
  ASSERT_EQ(cache.Suit.Count(), 1);
  EXPECT_EQ(cache.GetSuitDataRow(4)->SuitName, "Green");
}

// The tables that the game ships, asked for as start-up asks for them.
TEST(ShippedTables, AllLoadAndFillTheCache) {
  // Declared first, so it collects lines from the creation of the framework onwards and is
  // destroyed last.
  const LoggedLines log;
  TempFolder data;
  TestEngine game;
  CreateFramework(SceneRoot(), {data.Path(), Language::English});
  auto& tables = FrameworkComponent::Require<DataTableComponent>();
  auto& events = FrameworkComponent::Require<EventComponent>();
  FrameworkComponent::Require<ResourceComponent>().SetCurrentVariant("en-us");
  const Tracked owner;
  std::vector<std::string> loaded;
  events.Subscribe<LoadDataTableSuccessEventArgs>(
      &owner, [&](const auto& table) { loaded.push_back(table.DataTableAssetName); });
  // Reports each failed table with its reason, which the count of loaded tables alone would not
  // reveal.
  events.Subscribe<LoadDataTableFailureEventArgs>(
      &owner, [&](const auto& table) { ADD_FAILURE() << table.DataTableAssetName << ": " << table.ErrorMessage; });

  for (const std::string& name : AssetUtil::GetDataTableNames()) {
    DataTableExtension::LoadDataTable(tables, name, AssetUtil::GetDataTableAsset(name, true), &owner);
  }
  DataTableExtension::LoadDataTable(tables, "UIForm", AssetUtil::GetDataTableAsset("UIForm", false), &owner);
  game.Frames(2);
  // The 40 listed names plus UIForm, which is requested separately. Adding a table to the list
  // changes this number.
  EXPECT_EQ(loaded.size(), 41u);
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());

  CacheDataTableComponent cache;
  cache.Fill(tables);
  // Written out by hand, so a list newly added to the cache is checked only once it is added here.
  const std::vector<std::size_t> sizes = {
      cache.Attributes.size(),   cache.Character.size(),      cache.CharacterLevel.size(),
      cache.Equipment.size(),    cache.EquipPart.size(),      cache.EquipType.size(),
      cache.ShopBox.size(),      cache.ShopBoxQuality.size(), cache.ShopGroup.size(),
      cache.ShopPage.size(),     cache.EquipQuality.size(),   cache.Gift.size(),
      cache.Skill.size(),        cache.Stage.size(),          cache.ClientConfig.size(),
      cache.BagConstList.size(), cache.GiftSkill.size(),      cache.Train.size(),
      cache.Suit.size(),         cache.Music.size(),          cache.BattleAttributes.size(),
      cache.BattleSkill.size(),  cache.BattleAbility.size()};
  EXPECT_THAT(sizes, testing::Each(testing::Gt(0u)));
  // Equal counts show that Fill took over every row and not just some of them.
  EXPECT_EQ(cache.Equipment.Count(), tables.GetDataTable<DREquipment>()->Count());
  EXPECT_GT(cache.GetClientConfig().MaxLevel, 1);
  EXPECT_GE(cache.ShopBox.Count(), 3);
}

}  // namespace
}  // namespace Lumenfall
