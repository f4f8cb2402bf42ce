/*
 * Answers the game's table lookups by scanning views of the loaded rows in file order. Start
 * subscribes to the hand-shake message, whose arrival runs Fill; until then the lists are empty,
 * so lookups find nothing or throw. Most lookups are one scan by id or by a few columns, while
 * others chain: equipment to its type to its body part, or hero to Gift rows to talents. The
 * pointers and references to rows lead into the tables themselves, so they last only as long as
 * the tables do.
 */
#include "data/CacheDataTableComponent.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "framework/data/DataTableComponent.h"
#include "framework/data/TextCells.h"
#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/StartupMessages.h"
#include "shell/util/RandomTool.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kTalentAtlas = "MainView";
// A talent of this type casts a battle skill; the others give an ability.
constexpr int kSkillTalentType = 1;

// A table that was not loaded gives an empty list instead of an error here. Its absence shows up
// later, as a null from a lookup or as an exception from one that must return a row.
template <class Row>
RowList<Row> ListOf(const DataTableComponent& tables) {
  const DataTable<Row>* table = tables.GetDataTable<Row>();
  return table ? RowList<Row>(*table) : RowList<Row>();
}

// For tables that are read as a single record: rows after the first are ignored. The table name
// serves only the error text.
template <class Row>
const Row& FirstRow(const RowList<Row>& rows, std::string_view table) {
  if (rows.empty()) throw std::out_of_range(fmt::format("The {} table has no row", table));
  return rows.front();
}

// Returns the first row with the id. Where several rows share an id, as when a table has one row
// for each level, the earliest in the file wins.
template <class Row>
const Row* WithId(const RowList<Row>& rows, int id) {
  return rows.First([id](const Row& row) { return row.Id() == id; });
}

// Compares the id with the four slots as they are, so skillId has to be positive: 0 would match a
// slot that holds 0.
bool NamesSkill(const DRGift& row, int skillId) {
  const std::array skills = {row.Skill_1, row.Skill_2, row.Skill_3, row.Skill_4};
  return std::ranges::find(skills, skillId) != skills.end();
}

// A slot counts as filled only above 0. Slots 0, 0, 7, 0 make a row with a talent; 0, 0, 0, 0 do
// not.
bool HasSkill(const DRGift& row) { return row.Skill_1 > 0 || row.Skill_2 > 0 || row.Skill_3 > 0 || row.Skill_4 > 0; }

// Shared by the shop boxes and their test twins, which both have a PartRule column. A bad position
// throws in At before anything is drawn; an empty result of the draw is passed on to the caller.
template <class Box>
std::optional<int> RandomPart(const RowList<Box>& boxes, int position) {
  return RandomTool::GetRandomValue(boxes.At(position).PartRule);
}

// Accepts the null that a failed lookup gives and turns it into an empty optional, so callers can
// pass the result of a lookup straight in.
template <class Quality>
std::optional<int> RandomQuality(const Quality* row) {
  return row ? RandomTool::GetRandomValue(row->QualityWeight) : std::nullopt;
}

}  // namespace

void CacheDataTableComponent::Start() {
  // The data table component is looked up when the message arrives, not when Start runs, so the
  // lists reflect what has been loaded by then.
  GameEntry::Event->Subscribe<ReadyInitiaGameDataEventArgs>(this, [this] { Fill(*GameEntry::DataTable); });
  GameEntry::Event->Subscribe<StartInitGameDataEventArgs>(this, [] {});
}

// Each view fixes its start and length here, so the tables have to be fully read before the call.
// Calling it again replaces all the lists, and one whose table is now absent becomes empty. A new
// list member needs its own line here or it stays empty.
void CacheDataTableComponent::Fill(const DataTableComponent& tables) {
  Attributes = ListOf<DRAttributes>(tables);
  Character = ListOf<DRCharacter>(tables);
  CharacterLevel = ListOf<DRCharacterLevel>(tables);
  Equipment = ListOf<DREquipment>(tables);
  EquipPart = ListOf<DREquipPart>(tables);
  EquipType = ListOf<DREquipType>(tables);
  ShopBox = ListOf<DRShopBox>(tables);
  ShopBoxQuality = ListOf<DRShopBoxQuality>(tables);
  ShopGroup = ListOf<DRShopGroup>(tables);
  ShopPage = ListOf<DRShopPage>(tables);
  EquipQuality = ListOf<DREquipQuality>(tables);
  Gift = ListOf<DRGift>(tables);
  Skill = ListOf<DRSkill>(tables);
  Stage = ListOf<DRStage>(tables);
  ClientConfig = ListOf<DRClientConfig>(tables);
  BagConstList = ListOf<DRBagConstList>(tables);
  GiftSkill = ListOf<DRGiftSkill>(tables);
  Train = ListOf<DRTrain>(tables);
  Suit = ListOf<DRSuit>(tables);
  Music = ListOf<DRMusic>(tables);
  BattleAttributes = ListOf<DRBattleAttributes>(tables);
  BattleSkill = ListOf<DRBattleSkill>(tables);
  BattleAbility = ListOf<DRBattleAbility>(tables);
  // The game loads none of these; a designer's build may.
  TestShopBox = ListOf<DRTestShopBox>(tables);
  TestShopBoxQuality = ListOf<DRTestShopBoxQuality>(tables);
  TestShopGroup = ListOf<DRTestShopGroup>(tables);
}

const DRMusic& CacheDataTableComponent::GetMusicDataRow() const { return FirstRow(Music, "Music"); }

const DRClientConfig& CacheDataTableComponent::GetClientConfig() const {
  return FirstRow(ClientConfig, "ClientConfig");
}

const DRBagConstList& CacheDataTableComponent::GetStroageDataRow() const {
  return FirstRow(BagConstList, "BagConstList");
}

const DRStage* CacheDataTableComponent::GetStageDataRowById(int id) const { return WithId(Stage, id); }

const DREquipment* CacheDataTableComponent::GetEquipmentDataRowById(int id) const { return WithId(Equipment, id); }

const DREquipType* CacheDataTableComponent::GetEquipTypeById(int id) const { return WithId(EquipType, id); }

const DREquipPart* CacheDataTableComponent::GetEquipPartByPartId(int partId) const { return WithId(EquipPart, partId); }

const DREquipQuality* CacheDataTableComponent::GetEquipQualityDataRow(int quality) const {
  return WithId(EquipQuality, quality);
}

const DRSuit* CacheDataTableComponent::GetSuitDataRow(int id) const { return WithId(Suit, id); }

// Follows two links: the piece's Location is the id of an EquipType row, and that row's Part is
// the answer. A piece with Location 3 gives 2 when type 3 has Part 2. Each broken link throws its
// own message, so the text tells which table lacks the row.
int CacheDataTableComponent::GetPartTypeByEquipmentId(int id) const {
  const DREquipment* piece = GetEquipmentDataRowById(id);
  if (!piece) throw std::out_of_range(fmt::format("No Equipment row {}", id));
  const DREquipType* type = GetEquipTypeById(piece->Location);
  if (!type) throw std::out_of_range(fmt::format("Equipment row {}: no EquipType row {}", id, piece->Location));
  return type->Part;
}

// Matches the Part column and not the id. Several types can share a part; this gives the first of
// them, and GetDataRowSet gives them all.
const DREquipType* CacheDataTableComponent::GetEquipTypeDataRowByPart(int part) const {
  return EquipType.First([part](const DREquipType& row) { return row.Part == part; });
}

std::vector<const DREquipType*> CacheDataTableComponent::GetDataRowSet(int part) const {
  return EquipType.Where([part](const DREquipType& row) { return row.Part == part; });
}

// A part that no type or just one type uses gives false.
bool CacheDataTableComponent::HasMore(int part) const {
  return std::ranges::count(EquipType, part, &DREquipType::Part) > 1;
}

std::optional<int> CacheDataTableComponent::GetShopBoxRandomPart(int position) const {
  return RandomPart(ShopBox, position);
}

// Reads the fixed quality of the box without a draw. That value is what GetShopBoxQualityID takes
// to draw the quality of the equipment.
std::optional<int> CacheDataTableComponent::GetShopBoxQuality(int position) const {
  return ShopBox.At(position).Quality;
}

const DRShopBoxQuality* CacheDataTableComponent::GetShopBoxQualityDataRowByQuality(int quality) const {
  return WithId(ShopBoxQuality, quality);
}

// Finds the weights of the box quality and then draws from them. An unknown quality gives an empty
// optional, whereas an unknown box position throws.
std::optional<int> CacheDataTableComponent::GetShopBoxQualityID(int quality) const {
  return RandomQuality(GetShopBoxQualityDataRowByQuality(quality));
}

const DRShopGroup* CacheDataTableComponent::GetShopGroupByID(int id) const { return WithId(ShopGroup, id); }

// The grade rank is the row's id, not its place in the list.
const DRShopPage* CacheDataTableComponent::GetShopPageByGradeRank(int gradeRank) const {
  return WithId(ShopPage, gradeRank);
}

// The level has to equal HeroMaxLevel exactly; there is no rounding to the nearest page. With
// pages at 10 and 20, level 20 finds the second page and level 15 finds none.
const DRShopPage* CacheDataTableComponent::GetShopPageByEquipLevel(int equipLevel) const {
  return ShopPage.First([equipLevel](const DRShopPage& row) { return row.HeroMaxLevel == equipLevel; });
}

// Takes the last row without comparing levels, so the page with the highest level has to stay last
// in the file. The check comes first because back() on an empty list is undefined.
int CacheDataTableComponent::GetMaxEquipLevel() const {
  if (ShopPage.empty()) throw std::out_of_range("The ShopPage table has no row");
  return ShopPage.back().HeroMaxLevel;
}

int CacheDataTableComponent::GetShopPageMaxCount() const { return ShopPage.Count(); }

// Works on the separate test list. While that list is empty, At throws for every position, so
// callers need the test tables loaded first.
std::optional<int> CacheDataTableComponent::GetTestShopBoxRandomPart(int position) const {
  return RandomPart(TestShopBox, position);
}

std::optional<int> CacheDataTableComponent::GetTestShopBoxQuality(int position) const {
  return TestShopBox.At(position).Quality;
}

const DRTestShopBoxQuality* CacheDataTableComponent::GetTestShopBoxQualityDataRowByQuality(int quality) const {
  return WithId(TestShopBoxQuality, quality);
}

std::optional<int> CacheDataTableComponent::GetTestShopBoxQualityID(int quality) const {
  return RandomQuality(GetTestShopBoxQualityDataRowByQuality(quality));
}

const DRTestShopGroup* CacheDataTableComponent::GetTestShopGroupByID(int id) const { return WithId(TestShopGroup, id); }

// Keeps the file order of the Gift rows, which GetTalentTreeMaxRank relies on.
std::vector<const DRGift*> CacheDataTableComponent::GetAllSkillNotEmptyGiftDataRow(int characterId) const {
  return Gift.Where([characterId](const DRGift& row) { return row.CharacterId == characterId && HasSkill(row); });
}

// The Level of the hero's last row with a talent, so the hero's rows have to stand in rising order
// of Level. Rows without a talent do not count: with levels 1, 2 and 3, where the third has empty
// slots, the result is 2.
int CacheDataTableComponent::GetTalentTreeMaxRank(int characterId) const {
  const auto rows = GetAllSkillNotEmptyGiftDataRow(characterId);
  if (rows.empty()) throw std::out_of_range(fmt::format("Hero {} has no Gift row with a talent", characterId));
  return rows.back()->Level;
}

// GiftSkill holds a row for each level of a talent. The highest Level is kept over the whole
// table, so the order of the rows does not matter here: levels 1, 3, 2 give 3.
int CacheDataTableComponent::GetSkillMaxRank(int skillId) const {
  int rank = 0;
  for (const DRGiftSkill& row : GiftSkill) {
    if (row.TalentId == skillId) rank = std::max(rank, row.Level);
  }
  return rank;
}

bool CacheDataTableComponent::HasSkillIdInCharacter(int characterId, int skillId) const {
  return GetGiftDataRowByGiftSkillId(characterId, skillId) != nullptr;
}

// The list of candidates is temporary, but its pointers lead to the table's own rows, so the
// returned one outlives it. If several rows name the talent, the first in the file is taken.
const DRGift* CacheDataTableComponent::GetGiftDataRowByGiftSkillId(int characterId, int skillId) const {
  for (const DRGift* row : GetAllSkillNotEmptyGiftDataRow(characterId)) {
    if (NamesSkill(*row, skillId)) return row;
  }
  return nullptr;
}

// Does not ask for a filled slot, so the row may have no talent, unlike those from
// GetAllSkillNotEmptyGiftDataRow.
const DRGift* CacheDataTableComponent::GetGiftDataRowByTalentRank(int characterId, int talentRank) const {
  return Gift.First([characterId, talentRank](const DRGift& row) {
    return row.CharacterId == characterId && row.Level == talentRank;
  });
}

// Looks for TalentId, not the row's own id, and gives the talent's first row in the file whatever
// its level. Use the overload with a level for values that change from level to level.
const DRGiftSkill* CacheDataTableComponent::GetGiftSkillDataRow(int id) const {
  return GiftSkill.First([id](const DRGiftSkill& row) { return row.TalentId == id; });
}

const DRGiftSkill* CacheDataTableComponent::GetGiftSkillDataRow(int id, int level) const {
  return GiftSkill.First([id, level](const DRGiftSkill& row) { return row.TalentId == id && row.Level == level; });
}

// The first row of the talent decides the type, so the frame does not depend on the level. An
// unknown talent gives a default SpriteRef without asking for an icon.
SpriteRef CacheDataTableComponent::GetSkillFrameById(int id) const {
  const DRGiftSkill* row = GetGiftSkillDataRow(id);
  if (!row) return {};
  return GameEntry::Icon->GetSprite(kTalentAtlas, row->Type == kSkillTalentType ? "kuang-03" : "kuang-02");
}

// Tests the type in the same way as GetSkillFrameById, so frame and mask stay a matching pair.
// Change both together.
SpriteRef CacheDataTableComponent::GetSkillMaskById(int id) const {
  const DRGiftSkill* row = GetGiftSkillDataRow(id);
  if (!row) return {};
  return GameEntry::Icon->GetSprite(kTalentAtlas, row->Type == kSkillTalentType ? "dixiao-09" : "dixiao-10");
}

// Reads the list two texts at a time: "Hp", "120", "Fire", "8" sets Hp to 120 and Fire to 8. Set
// overwrites, so the last value of a repeated name wins, and attributes that are not named stay 0.
AttributesData CacheDataTableComponent::GetTalentAttributes(const AttributeList& datas) {
  AttributesData attributes;
  // An odd name at the end has no value and is left out.
  for (std::size_t i = 0; i + 1 < datas.size(); i += 2) attributes.Set(datas[i], ParseInt(datas[i + 1]));
  return attributes;
}

const DRCharacterLevel* CacheDataTableComponent::GetCharacterLevelDataRow(int characterId, int level) const {
  return CharacterLevel.First(
      [=](const DRCharacterLevel& row) { return row.CharacterId == characterId && row.Level == level; });
}

const DRTrain* CacheDataTableComponent::GetTrainDataRow(int id) const { return WithId(Train, id); }

// If several training rows share the suit, the first in the file is returned.
const DRTrain* CacheDataTableComponent::GetTrainDataRowBySuitId(int suitId) const {
  return Train.First([suitId](const DRTrain& row) { return row.SuitId == suitId; });
}

std::vector<const DRTrain*> CacheDataTableComponent::GetCharacterTrainDataTable(int characterId) const {
  return Train.Where([characterId](const DRTrain& row) { return row.CharacterId == characterId; });
}

// Ignores the level: a skill with a row for each level gives whichever row comes first in the
// file.
const DRBattleSkill* CacheDataTableComponent::GetBattleSkill(int id) const { return WithId(BattleSkill, id); }

const DRBattleSkill* CacheDataTableComponent::GetBattleSkill(int id, int level) const {
  return BattleSkill.First([id, level](const DRBattleSkill& row) { return row.Id() == id && row.Level == level; });
}

const DRBattleAbility* CacheDataTableComponent::GetBattleAbility(int id) const { return WithId(BattleAbility, id); }

const DRBattleAttributes* CacheDataTableComponent::GetBattleAttributes(int id) const {
  return WithId(BattleAttributes, id);
}

const DRSkill* CacheDataTableComponent::GetSkillDataRow(int id) const { return WithId(Skill, id); }

}  // namespace Lumenfall
