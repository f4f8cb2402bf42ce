#pragma once

#include <optional>
#include <vector>

#include "data/AttributesData.h"
#include "data/RowList.h"
#include "data/rows/BattleRows.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/StageRows.h"
#include "engine/draw/Sprite.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

class DataTableComponent;

// Typed lookups over the tables that the game reads most; empty until the first step of the game-data hand-shake.
// A lookup gives the first match in file order, or null, an empty optional or an empty list. Those that return a
// reference or a plain int have no way to say "none" and throw std::out_of_range instead.
class CacheDataTableComponent : public FrameworkComponent {
 public:
  void Start() override;
  // Takes the lists from the loaded tables, which must outlive them. The first hand-shake message calls it.
  void Fill(const DataTableComponent& tables);

  const DRMusic& GetMusicDataRow() const;
  const DRClientConfig& GetClientConfig() const;
  const DRBagConstList& GetStroageDataRow() const;
  const DRStage* GetStageDataRowById(int id) const;

  // Equipment.
  const DREquipment* GetEquipmentDataRowById(int id) const;
  const DREquipType* GetEquipTypeById(int id) const;
  const DREquipPart* GetEquipPartByPartId(int partId) const;
  const DREquipQuality* GetEquipQualityDataRow(int quality) const;
  const DRSuit* GetSuitDataRow(int id) const;
  int GetPartTypeByEquipmentId(int id) const;
  const DREquipType* GetEquipTypeDataRowByPart(int part) const;
  std::vector<const DREquipType*> GetDataRowSet(int part) const;
  // Whether several equipment types share the body part.
  bool HasMore(int part) const;

  // The shop. `position` counts the free boxes from 0; outside the list it throws std::out_of_range.
  std::optional<int> GetShopBoxRandomPart(int position) const;
  std::optional<int> GetShopBoxQuality(int position) const;
  const DRShopBoxQuality* GetShopBoxQualityDataRowByQuality(int quality) const;
  // Draws the equipment quality of a box of this quality.
  std::optional<int> GetShopBoxQualityID(int quality) const;
  const DRShopGroup* GetShopGroupByID(int id) const;
  const DRShopPage* GetShopPageByGradeRank(int gradeRank) const;
  const DRShopPage* GetShopPageByEquipLevel(int equipLevel) const;
  // The level of the pieces of the highest grade, which the last row holds in its HeroMaxLevel.
  int GetMaxEquipLevel() const;
  int GetShopPageMaxCount() const;

  // The same over the twin lists of the box-odds panel, which are never filled.
  std::optional<int> GetTestShopBoxRandomPart(int position) const;
  std::optional<int> GetTestShopBoxQuality(int position) const;
  const DRTestShopBoxQuality* GetTestShopBoxQualityDataRowByQuality(int quality) const;
  std::optional<int> GetTestShopBoxQualityID(int quality) const;
  const DRTestShopGroup* GetTestShopGroupByID(int id) const;

  // Heroes. Nothing for a level that the table does not list.
  const DRCharacterLevel* GetCharacterLevelDataRow(int characterId, int level) const;

  // Talents. `skillId` and `id` are talent ids.
  std::vector<const DRGift*> GetAllSkillNotEmptyGiftDataRow(int characterId) const;
  int GetTalentTreeMaxRank(int characterId) const;
  // 0 for an unknown talent.
  int GetSkillMaxRank(int skillId) const;
  bool HasSkillIdInCharacter(int characterId, int skillId) const;
  const DRGift* GetGiftDataRowByGiftSkillId(int characterId, int skillId) const;
  const DRGift* GetGiftDataRowByTalentRank(int characterId, int talentRank) const;
  const DRGiftSkill* GetGiftSkillDataRow(int id) const;
  const DRGiftSkill* GetGiftSkillDataRow(int id, int level) const;
  SpriteRef GetSkillFrameById(int id) const;
  SpriteRef GetSkillMaskById(int id) const;
  // Throws DataError when a value is not an integer.
  static AttributesData GetTalentAttributes(const AttributeList& datas);

  // Training.
  const DRTrain* GetTrainDataRow(int id) const;
  const DRTrain* GetTrainDataRowBySuitId(int suitId) const;
  std::vector<const DRTrain*> GetCharacterTrainDataTable(int characterId) const;

  // Battle.
  const DRBattleSkill* GetBattleSkill(int id) const;
  const DRBattleSkill* GetBattleSkill(int id, int level) const;
  const DRBattleAbility* GetBattleAbility(int id) const;
  const DRBattleAttributes* GetBattleAttributes(int id) const;
  const DRSkill* GetSkillDataRow(int id) const;

  // Views of the loaded tables' own rows, in file order.
  RowList<DRAttributes> Attributes;
  RowList<DRCharacter> Character;
  RowList<DRCharacterLevel> CharacterLevel;
  RowList<DREquipment> Equipment;
  RowList<DREquipPart> EquipPart;
  RowList<DREquipType> EquipType;
  RowList<DRShopBox> ShopBox;
  RowList<DRShopBoxQuality> ShopBoxQuality;
  RowList<DRShopGroup> ShopGroup;
  RowList<DRShopPage> ShopPage;
  RowList<DREquipQuality> EquipQuality;
  RowList<DRGift> Gift;
  RowList<DRSkill> Skill;
  RowList<DRStage> Stage;
  RowList<DRClientConfig> ClientConfig;
  RowList<DRBagConstList> BagConstList;
  RowList<DRGiftSkill> GiftSkill;
  RowList<DRTrain> Train;
  RowList<DRSuit> Suit;
  RowList<DRMusic> Music;
  RowList<DRBattleAttributes> BattleAttributes;
  RowList<DRBattleSkill> BattleSkill;
  RowList<DRBattleAbility> BattleAbility;
  RowList<DRTestShopBox> TestShopBox;
  RowList<DRTestShopBoxQuality> TestShopBoxQuality;
  RowList<DRTestShopGroup> TestShopGroup;
};

}  // namespace Lumenfall
