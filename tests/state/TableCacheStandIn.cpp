// Lookups of the table cache over the lists that the fixture fills, for as long as the cache has no implementation of
// its own. Once it has one, this file compiles to nothing.
#if !__has_include("data/CacheDataTableComponent.cpp")

#include <stdexcept>

#include "data/CacheDataTableComponent.h"
#include "framework/data/TextCells.h"

namespace Lumenfall {

const DRClientConfig& CacheDataTableComponent::GetClientConfig() const { return ClientConfig.At(0); }
// The storage has no table of its own; its numbers stand in the first row of the bag's constants,
// where DepotUnlockNum is too.
const DRBagConstList& CacheDataTableComponent::GetStroageDataRow() const { return BagConstList.At(0); }
const DRStage* CacheDataTableComponent::GetStageDataRowById(int id) const { return Stage.ById(id); }
const DREquipment* CacheDataTableComponent::GetEquipmentDataRowById(int id) const { return Equipment.ById(id); }
const DREquipType* CacheDataTableComponent::GetEquipTypeById(int id) const { return EquipType.ById(id); }
const DREquipQuality* CacheDataTableComponent::GetEquipQualityDataRow(int quality) const {
  return EquipQuality.ById(quality);
}
const DRSuit* CacheDataTableComponent::GetSuitDataRow(int id) const { return Suit.ById(id); }

// Goes from the equipment's Location to the type row with that Id and returns its Part. The result
// is a plain int with no value for "not found", so an unknown equipment id and a Location without
// a type both throw.
int CacheDataTableComponent::GetPartTypeByEquipmentId(int id) const {
  const DREquipment* row = GetEquipmentDataRowById(id);
  const DREquipType* type = row ? GetEquipTypeById(row->Location) : nullptr;
  if (!type) throw std::out_of_range("no equipment type");
  return type->Part;
}

// Several types can share a part; this gives the first in table order, GetDataRowSet all of them.
const DREquipType* CacheDataTableComponent::GetEquipTypeDataRowByPart(int part) const {
  return EquipType.First([=](const DREquipType& row) { return row.Part == part; });
}

std::vector<const DREquipType*> CacheDataTableComponent::GetDataRowSet(int part) const {
  return EquipType.Where([=](const DREquipType& row) { return row.Part == part; });
}

// The quality itself is the row's Id.
const DRShopBoxQuality* CacheDataTableComponent::GetShopBoxQualityDataRowByQuality(int quality) const {
  return ShopBoxQuality.ById(quality);
}
const DRShopGroup* CacheDataTableComponent::GetShopGroupByID(int id) const { return ShopGroup.ById(id); }
// Pages are keyed by grade rank, which is their Id.
const DRShopPage* CacheDataTableComponent::GetShopPageByGradeRank(int gradeRank) const {
  return ShopPage.ById(gradeRank);
}
// Takes the last page's level without comparing, so the highest one has to stand last in the
// table.
int CacheDataTableComponent::GetMaxEquipLevel() const { return ShopPage.empty() ? 0 : ShopPage.back().HeroMaxLevel; }
int CacheDataTableComponent::GetShopPageMaxCount() const { return ShopPage.Count(); }

const DRTestShopBoxQuality* CacheDataTableComponent::GetTestShopBoxQualityDataRowByQuality(int quality) const {
  return TestShopBoxQuality.ById(quality);
}
const DRTestShopGroup* CacheDataTableComponent::GetTestShopGroupByID(int id) const { return TestShopGroup.ById(id); }

// Keeps the tiers that open at least one skill, in table order. A tier with 0 in all four slots,
// such as a starting tier at level 0, is left out.
std::vector<const DRGift*> CacheDataTableComponent::GetAllSkillNotEmptyGiftDataRow(int characterId) const {
  return Gift.Where([=](const DRGift& row) {
    return row.CharacterId == characterId && (row.Skill_1 > 0 || row.Skill_2 > 0 || row.Skill_3 > 0 || row.Skill_4 > 0);
  });
}

// Reads the last tier that opens a skill, so a hero's tiers must be listed by rising Level. Tiers
// at levels 0, 1 and 2, the first without a skill, give 2.
int CacheDataTableComponent::GetTalentTreeMaxRank(int characterId) const {
  const auto rows = GetAllSkillNotEmptyGiftDataRow(characterId);
  return rows.empty() ? 0 : rows.back()->Level;
}

// Compares all rows, so their order does not matter. A talent with rows for levels 1 and 2 gives
// 2, an unknown one 0.
int CacheDataTableComponent::GetSkillMaxRank(int skillId) const {
  int rank = 0;
  for (const DRGiftSkill& row : GiftSkill) {
    if (row.TalentId == skillId) rank = std::max(rank, row.Level);
  }
  return rank;
}

// Finds the tier that opens the skill, whichever slot holds it. Unused slots hold 0, so an id of 0
// matches a tier with a free slot.
const DRGift* CacheDataTableComponent::GetGiftDataRowByGiftSkillId(int characterId, int skillId) const {
  return Gift.First([=](const DRGift& row) {
    return row.CharacterId == characterId &&
           (row.Skill_1 == skillId || row.Skill_2 == skillId || row.Skill_3 == skillId || row.Skill_4 == skillId);
  });
}

const DRGift* CacheDataTableComponent::GetGiftDataRowByTalentRank(int characterId, int talentRank) const {
  return Gift.First([=](const DRGift& row) { return row.CharacterId == characterId && row.Level == talentRank; });
}

// The list alternates names and values: "Hp", "20" sets Hp to 20. Testing i + 1 skips a last name
// without a value and also holds for an empty list, where size() - 1 would wrap around.
AttributesData CacheDataTableComponent::GetTalentAttributes(const AttributeList& datas) {
  AttributesData total;
  for (size_t i = 0; i + 1 < datas.size(); i += 2) total.Set(datas[i], ParseInt(datas[i + 1]));
  return total;
}

// Gives the first row of the suit, whichever character it belongs to.
const DRTrain* CacheDataTableComponent::GetTrainDataRowBySuitId(int suitId) const {
  return Train.First([=](const DRTrain& row) { return row.SuitId == suitId; });
}

std::vector<const DRTrain*> CacheDataTableComponent::GetCharacterTrainDataTable(int characterId) const {
  return Train.Where([=](const DRTrain& row) { return row.CharacterId == characterId; });
}

}  // namespace Lumenfall

#endif
