/*
 * Checks the lookups of the table cache against small tables written as text. A case parses its
 * tables into the component, calls Fill, and then queries the cache, whose lists point at the rows
 * of the tables instead of copying them. Fill therefore has to come after the tables are parsed.
 * The cases also fix how each lookup reports a miss, which differs between them: a null row, an
 * empty optional, an empty list, zero or std::out_of_range.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "data/CacheDataTableComponent.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/IconComponent.h"
#include "support/TestEngine.h"

namespace Lumenfall {
namespace {

using testing::IsEmpty;
using testing::Pair;

using Cells = std::map<std::string, std::string>;

// A tab-separated row in column order; the columns that a case leaves out hold 0 or nothing.
template <class Row>
std::string Line(const Cells& cells) {
  // A default row is visited just for the order, names and types of its columns. A cell whose name
  // matches no column is never looked up, so a misspelt name goes unnoticed and the column gets
  // its default.
  Row row;
  std::string line;
  row.VisitColumns([&](std::string_view name, ColumnValue value) {
    // Puts a tab before each cell except a leading Id. An Id of 1 followed by an omitted integer
    // gives 1, a tab and 0.
    if (!line.empty() || name != "Id") line += '\t';
    const auto given = cells.find(std::string(name));
    if (given != cells.end()) {
      line += given->second;
    } else if (std::holds_alternative<int*>(value) || std::holds_alternative<float*>(value)) {
      line += '0';
    } else if (std::holds_alternative<bool*>(value)) {
      line += "False";
    }
  });
  return line;
}

class TableCache : public testing::Test {
 protected:
  // An empty list still creates the table, with no rows, which differs from a table that was never
  // created.
  template <class Row>
  void Table(std::initializer_list<Cells> rows) {
    std::string text;
    for (const Cells& cells : rows) text += Line<Row>(cells) + '\n';
    tables.CreateDataTable<Row>().ParseData("Table.txt", text);
  }

  // Ids of the rows, in the order given.
  template <class Row>
  static std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->Id());
    return ids;
  }

  // Turns a missing row into -1, an id that no table here uses, so a failed lookup shows as a
  // mismatch and not as a crash.
  template <class Row>
  static int IdOf(const Row* row) {
    return row ? row->Id() : -1;
  }

  // Declared before the cache, so the rows outlive the lists that point at them.
  DataTableComponent tables;
  CacheDataTableComponent cache;
};

TEST_F(TableCache, IsEmptyUntilFilledAndThenSharesTheTablesRows) {
  Table<DRStage>({{{"Id", "1"}}, {{"Id", "2"}}});
  EXPECT_TRUE(cache.Stage.empty());
  EXPECT_EQ(cache.GetStageDataRowById(1), nullptr);

  cache.Fill(tables);
  ASSERT_EQ(cache.Stage.Count(), 2);
  // Comparing addresses proves that the row is shared. At takes a position and GetDataRow an id,
  // so position 1 is the row with id 2.
  EXPECT_EQ(&cache.Stage.At(1), tables.GetDataTable<DRStage>()->GetDataRow(2));
  EXPECT_EQ(IdOf(cache.GetStageDataRowById(2)), 2);
  EXPECT_EQ(cache.GetStageDataRowById(3), nullptr);
  // Tables that were never loaded leave their lists empty.
  EXPECT_TRUE(cache.Equipment.empty());
  EXPECT_TRUE(cache.TestShopBox.empty());
}

TEST_F(TableCache, OneRowTablesGiveTheirFirstRowAndThrowWhenEmpty) {
  Table<DRMusic>({{{"Id", "7"}, {"Buttom", "31"}}, {{"Id", "8"}, {"Buttom", "32"}}});
  Table<DRClientConfig>({});
  cache.Fill(tables);

  EXPECT_EQ(cache.GetMusicDataRow().Buttom, 31);
  // The first of these tables was loaded without rows and the second never loaded; both throw
  // alike.
  EXPECT_THROW(cache.GetClientConfig(), std::out_of_range);
  EXPECT_THROW(cache.GetStroageDataRow(), std::out_of_range);
}

TEST_F(TableCache, EquipmentTypesByPartTakeTheEarliestRow) {
  Table<DREquipType>({{{"Id", "1"}, {"Part", "3"}},
                      {{"Id", "2"}, {"Part", "5"}},
                      {{"Id", "4"}, {"Part", "3"}},
                      {{"Id", "6"}, {"Part", "7"}}});
  // Location holds the id of an equipment type: 4 leads to type 4, whose Part is 3, while 9
  // matches no type.
  Table<DREquipment>({{{"Id", "10101001"}, {"Location", "4"}}, {{"Id", "10101002"}, {"Location", "9"}}});
  cache.Fill(tables);

  EXPECT_EQ(IdOf(cache.GetEquipTypeDataRowByPart(3)), 1);
  EXPECT_EQ(cache.GetEquipTypeDataRowByPart(8), nullptr);
  EXPECT_EQ(Ids(cache.GetDataRowSet(3)), (std::vector{1, 4}));
  EXPECT_THAT(cache.GetDataRowSet(8), IsEmpty());
  // True only when more than one type shares the part: two have part 3, one has part 5 and none
  // has part 8.
  EXPECT_TRUE(cache.HasMore(3));
  EXPECT_FALSE(cache.HasMore(5));
  EXPECT_FALSE(cache.HasMore(8));

  EXPECT_EQ(cache.GetPartTypeByEquipmentId(10101001), 3);
  EXPECT_THROW(cache.GetPartTypeByEquipmentId(10101002), std::out_of_range);
  EXPECT_THROW(cache.GetPartTypeByEquipmentId(1), std::out_of_range);
}

TEST_F(TableCache, ShopBoxesAreAddressedByPositionAndDrawByWeight) {
  Table<DRShopBox>({{{"Id", "5"}, {"PartRule", "{{2,1},{6,3}}"}, {"Quality", "21"}},
                    {{"Id", "9"}, {"PartRule", "{}"}, {"Quality", "1"}}});
  Table<DRShopBoxQuality>({{{"Id", "21"}, {"QualityWeight", "{{4,1},{5,1}}"}}, {{"Id", "1"}, {"QualityWeight", ""}}});
  cache.Fill(tables);
  ScriptedRandom random;
  // Each fraction is scaled by the sum of the weights. Weights 1 and 3 sum to 4, so 0.2 gives 0.8,
  // within the first weight, and draws 2; 0.3 gives 1.2 and draws 6. For the quality, weights 1
  // and 1 sum to 2, so 0.9 gives 1.8 and draws 5.
  random.fractions = {0.2f, 0.3f, 0.9f};

  EXPECT_EQ(cache.GetShopBoxRandomPart(0), 2);
  EXPECT_EQ(cache.GetShopBoxRandomPart(0), 6);
  // Position 1 exists but its rule is empty, so nothing is drawn; position 2 is past the end and
  // throws.
  EXPECT_EQ(cache.GetShopBoxRandomPart(1), std::nullopt);
  EXPECT_THROW(cache.GetShopBoxRandomPart(2), std::out_of_range);
  EXPECT_EQ(cache.GetShopBoxQuality(1), 1);
  EXPECT_THROW(cache.GetShopBoxQuality(-1), std::out_of_range);

  // Unlike the calls above, this takes the id of a quality row. An empty weight list and an
  // unknown id both give an empty optional.
  EXPECT_EQ(cache.GetShopBoxQualityID(21), 5);
  EXPECT_EQ(cache.GetShopBoxQualityID(1), std::nullopt);
  EXPECT_EQ(cache.GetShopBoxQualityID(3), std::nullopt);
}

TEST_F(TableCache, ShopPagesByLevelTakeTheEarliestAndTheLastSetsTheMaximum) {
  Table<DRShopPage>({{{"Id", "1"}, {"HeroMaxLevel", "10"}},
                     {{"Id", "2"}, {"HeroMaxLevel", "20"}},
                     {{"Id", "3"}, {"HeroMaxLevel", "20"}},
                     {{"Id", "4"}, {"HeroMaxLevel", "15"}}});
  cache.Fill(tables);

  EXPECT_EQ(IdOf(cache.GetShopPageByEquipLevel(20)), 2);
  EXPECT_EQ(IdOf(cache.GetShopPageByGradeRank(3)), 3);
  // The maximum is read from the last row, 15, and not from the largest value, 20. The order of
  // the rows in the table therefore matters.
  EXPECT_EQ(cache.GetMaxEquipLevel(), 15);
  EXPECT_EQ(cache.GetShopPageMaxCount(), 4);
}

TEST_F(TableCache, ShopLookupsOfAnEmptyShop) {
  cache.Fill(tables);
  EXPECT_EQ(cache.GetShopPageMaxCount(), 0);
  // With no last row to read, the maximum throws, whereas the page count is simply 0.
  EXPECT_THROW(cache.GetMaxEquipLevel(), std::out_of_range);
  EXPECT_EQ(cache.GetShopGroupByID(1), nullptr);
  // The box-odds twins are never filled.
  EXPECT_THROW(cache.GetTestShopBoxRandomPart(0), std::out_of_range);
  EXPECT_THROW(cache.GetTestShopBoxQuality(0), std::out_of_range);
  EXPECT_EQ(cache.GetTestShopBoxQualityID(1), std::nullopt);
  EXPECT_EQ(cache.GetTestShopGroupByID(1), nullptr);
}

class TalentCache : public TableCache {
 protected:
  TalentCache() {
    // Hero 1 has two rows that name a talent, 2 and 4, and two that name none, 1 and 5. Talent 301
    // also belongs to hero 2, so lookups have to filter by hero, and hero 3 has a row but no
    // talent.
    Table<DRGift>({
        {{"Id", "1"}, {"CharacterId", "1"}, {"Level", "0"}},
        {{"Id", "2"}, {"CharacterId", "1"}, {"Level", "1"}, {"Skill_2", "301"}},
        {{"Id", "3"}, {"CharacterId", "2"}, {"Level", "1"}, {"Skill_1", "301"}},
        {{"Id", "4"}, {"CharacterId", "1"}, {"Level", "2"}, {"Skill_4", "302"}, {"Skill_1", "301"}},
        {{"Id", "5"}, {"CharacterId", "1"}, {"Level", "3"}, {"Skill_3", "-1"}},
        {{"Id", "6"}, {"CharacterId", "3"}, {"Level", "1"}},
    });
    // The ranks of talent 301 stand in the order 1, 3, 2, so a lookup that took the last row for
    // the highest rank would answer 2.
    Table<DRGiftSkill>({
        {{"Id", "1"}, {"TalentId", "301"}, {"Level", "1"}, {"Type", "1"}},
        {{"Id", "2"}, {"TalentId", "301"}, {"Level", "3"}},
        {{"Id", "3"}, {"TalentId", "301"}, {"Level", "2"}},
        {{"Id", "4"}, {"TalentId", "302"}, {"Level", "1"}, {"Type", "2"}},
    });
    cache.Fill(tables);
  }
};

TEST_F(TalentCache, TreeRowsAreThoseThatNameATalent) {
  EXPECT_EQ(Ids(cache.GetAllSkillNotEmptyGiftDataRow(1)), (std::vector{2, 4}));
  EXPECT_THAT(cache.GetAllSkillNotEmptyGiftDataRow(3), IsEmpty());
  // Row 5 has level 3 but names no talent, so the highest rank of the tree is 2.
  EXPECT_EQ(cache.GetTalentTreeMaxRank(1), 2);
  EXPECT_THROW(cache.GetTalentTreeMaxRank(3), std::out_of_range);
  // The lookup by rank, in contrast, also finds rows without a talent.
  EXPECT_EQ(IdOf(cache.GetGiftDataRowByTalentRank(1, 3)), 5);
  EXPECT_EQ(cache.GetGiftDataRowByTalentRank(1, 4), nullptr);
}

TEST_F(TalentCache, ATalentIsFoundInTheEarliestTreeRowOfItsHero) {
  EXPECT_EQ(IdOf(cache.GetGiftDataRowByGiftSkillId(1, 301)), 2);
  EXPECT_EQ(IdOf(cache.GetGiftDataRowByGiftSkillId(2, 301)), 3);
  EXPECT_EQ(IdOf(cache.GetGiftDataRowByGiftSkillId(1, 302)), 4);
  EXPECT_TRUE(cache.HasSkillIdInCharacter(1, 302));
  EXPECT_FALSE(cache.HasSkillIdInCharacter(2, 302));
  // A row whose only talent cell is not above 0 is no tree row.
  EXPECT_FALSE(cache.HasSkillIdInCharacter(1, -1));
}

TEST_F(TalentCache, RanksOfATalent) {
  EXPECT_EQ(cache.GetSkillMaxRank(301), 3);
  EXPECT_EQ(cache.GetSkillMaxRank(999), 0);
  // Without a rank the earliest row of the talent is returned; with one, both have to match.
  EXPECT_EQ(IdOf(cache.GetGiftSkillDataRow(301)), 1);
  EXPECT_EQ(IdOf(cache.GetGiftSkillDataRow(301, 2)), 3);
  EXPECT_EQ(cache.GetGiftSkillDataRow(302, 2), nullptr);
}

TEST_F(TableCache, TrainingRowsOfAHeroAndBySuit) {
  Table<DRTrain>({{{"Id", "1"}, {"CharacterId", "2"}, {"SuitId", "40"}},
                  {{"Id", "2"}, {"CharacterId", "1"}, {"SuitId", "41"}},
                  {{"Id", "3"}, {"CharacterId", "2"}, {"SuitId", "41"}}});
  cache.Fill(tables);

  EXPECT_EQ(Ids(cache.GetCharacterTrainDataTable(2)), (std::vector{1, 3}));
  EXPECT_THAT(cache.GetCharacterTrainDataTable(5), IsEmpty());
  // Rows 2 and 3 share suit 41, and the earlier one wins.
  EXPECT_EQ(IdOf(cache.GetTrainDataRowBySuitId(41)), 2);
  EXPECT_EQ(IdOf(cache.GetTrainDataRow(3)), 3);
}

TEST_F(TableCache, BattleSkillsByIdAndLevel) {
  Table<DRBattleSkill>({{{"Id", "11"}, {"Level", "1"}}, {{"Id", "12"}, {"Level", "2"}}});
  cache.Fill(tables);

  EXPECT_EQ(IdOf(cache.GetBattleSkill(12)), 12);
  EXPECT_EQ(IdOf(cache.GetBattleSkill(12, 2)), 12);
  // The id exists but at level 2, so asking for level 1 finds nothing.
  EXPECT_EQ(cache.GetBattleSkill(12, 1), nullptr);
  EXPECT_EQ(cache.GetBattleAbility(12), nullptr);
}

// The talent frames come from the game's own interface atlas.
class TalentFrames : public TalentCache {
 protected:
  // The data folder and the engine are members, so both exist before this body creates the
  // framework.
  TalentFrames() {
    CreateFramework(SceneRoot(), {data.Path(), Language::English});
    GameEntry::Resource = &FrameworkComponent::Require<ResourceComponent>();
    GameEntry::Event = &FrameworkComponent::Require<EventComponent>();
    GameEntry::Icon = &SceneRoot().Add<IconComponent>();
  }
  // Runs before the members are destroyed, so no global is left pointing at this case's
  // components.
  ~TalentFrames() override { GameEntry::Resource = nullptr, GameEntry::Event = nullptr, GameEntry::Icon = nullptr; }

  SpriteRef Sprite(std::string_view name) const { return GameEntry::Icon->GetSprite("MainView", name); }

  TempFolder data;
  TestEngine game;
};

TEST_F(TalentFrames, FollowTheTalentsType) {
  // Before the atlas is loaded the talent is known but its frame is null.
  EXPECT_EQ(cache.GetSkillFrameById(301), nullptr);
  GameEntry::Icon->LoadSpriteAtlas("MainView");
  game.Frames(2);
  // Stops here if the atlas did not load; otherwise the first comparison below could pass with
  // null on both sides.
  ASSERT_NE(Sprite("kuang-03"), nullptr);

  // Only the first row of talent 301 sets Type to 1, the other ranks leave it at 0, so the frame
  // follows that first row.
  EXPECT_EQ(cache.GetSkillFrameById(301), Sprite("kuang-03"));
  EXPECT_EQ(cache.GetSkillMaskById(301), Sprite("dixiao-09"));
  EXPECT_EQ(cache.GetSkillFrameById(302), Sprite("kuang-02"));
  EXPECT_EQ(cache.GetSkillMaskById(302), Sprite("dixiao-10"));
  EXPECT_EQ(cache.GetSkillFrameById(999), nullptr);
}

TEST(TalentAttributes, PairsOfNameAndValue) {
  const auto attributes =
      CacheDataTableComponent::GetTalentAttributes({"Hp", "10", "Fire", "5", "Hp", "20", "Luck", "3"});
  // A repeated name replaces the earlier value, giving 20 and not 30.
  EXPECT_EQ(attributes.Hp, 20);
  EXPECT_EQ(attributes.Fire, 5);
  EXPECT_EQ(attributes.Mp, 0);
  EXPECT_THAT(attributes.DataDict, testing::Contains(Pair("Hp", 20)));
  EXPECT_THAT(attributes.DataDict, testing::Contains(Pair("Luck", 3)));

  // A name without a value after it is ignored and does not throw.
  const auto single = CacheDataTableComponent::GetTalentAttributes({"Hp"});
  EXPECT_EQ(single.Hp, 0);
  for (const auto& [name, value] : single.DataDict) EXPECT_EQ(value, 0) << name;

  EXPECT_THROW(CacheDataTableComponent::GetTalentAttributes({"Hp", "ten"}), DataError);
}

}  // namespace
}  // namespace Lumenfall
