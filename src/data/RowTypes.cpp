/*
 * Maps table names to record classes, so that a table can be created from a name known only at run
 * time. Each entry carries the name, the type and two makers, one for a single row and one for an
 * empty table. FindRowType searches the list of LoadedRowTypes and then a second list of its own.
 * A record class that is in neither cannot be loaded by name.
 */
#include "data/RowTypes.h"

#include "data/rows/BattleRows.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/StageRows.h"

namespace Lumenfall {
namespace {

// Ties the name, the type key and both makers to one Row, so an entry cannot mix classes. The
// makers capture nothing and return a new object on each call, owned by the caller.
template <class Row>
RowType Describe(std::string_view name) {
  return {name, typeid(Row), []() -> std::unique_ptr<DataRow> { return std::make_unique<Row>(); },
          []() -> std::unique_ptr<DataTableBase> { return std::make_unique<DataTable<Row>>(); }};
}

// Compares the whole name with case, and gives null when nothing matches. The result points into
// the list passed in, so that list has to outlive it; both lists used here are static.
const RowType* FindAmong(std::span<const RowType> types, std::string_view name) {
  for (const RowType& type : types) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace

std::span<const RowType> LoadedRowTypes() {
  // Built on the first call and kept until the program ends, so the returned span and pointers
  // into it stay valid. The names are written by hand and have to equal the ones passed to
  // FindRowType, letter for letter.
  static const RowType kTypes[] = {
      Describe<DRAttributes>("Attributes"),
      Describe<DRCharacter>("Character"),
      Describe<DRCharacterLevel>("CharacterLevel"),
      Describe<DRClientConfig>("ClientConfig"),
      Describe<DREnmey>("Enmey"),
      Describe<DREnmeyLevel>("EnmeyLevel"),
      Describe<DRBattleAbility>("BattleAbility"),
      Describe<DRBattleAction>("BattleAction"),
      Describe<DRBattleAdd>("BattleAdd"),
      Describe<DRBattleAttack>("BattleAttack"),
      Describe<DRBattleAttributes>("BattleAttributes"),
      Describe<DRBattleChance>("BattleChance"),
      Describe<DRBattleCondition>("BattleCondition"),
      Describe<DRBattleEffect>("BattleEffect"),
      Describe<DRBattleSkill>("BattleSkill"),
      Describe<DRBattleWeapon>("BattleWeapon"),
      Describe<DREquipment>("Equipment"),
      Describe<DREquipPart>("EquipPart"),
      Describe<DREquipQuality>("EquipQuality"),
      Describe<DREquipType>("EquipType"),
      Describe<DRGift>("Gift"),
      Describe<DRMainAttribute>("MainAttribute"),
      Describe<DRShopBox>("ShopBox"),
      Describe<DRShopBoxQuality>("ShopBoxQuality"),
      Describe<DRShopGroup>("ShopGroup"),
      Describe<DRShopPage>("ShopPage"),
      Describe<DRSkill>("Skill"),
      Describe<DRStage>("Stage"),
      Describe<DRFurnaceLevel>("FurnaceLevel"),
      Describe<DRFurnaceQuality>("FurnaceQuality"),
      Describe<DRSuit>("Suit"),
      Describe<DRBagConstList>("BagConstList"),
      Describe<DRStageEvent>("StageEvent"),
      Describe<DRGiftSkill>("GiftSkill"),
      Describe<DRAdverntureConst>("AdverntureConst"),
      Describe<DRMusic>("Music"),
      Describe<DRTrain>("Train"),
      Describe<DRCarteReward>("CarteReward"),
      Describe<DRTower>("Tower"),
      Describe<DRTowerRankBuff>("TowerRankBuff"),
      Describe<DRUIForm>("UIForm"),
  };
  return kTypes;
}

const RowType* FindRowType(std::string_view name) {
  // These types can be found by name but are kept out of LoadedRowTypes, so code that walks that
  // list does not meet them.
  static const RowType kTwins[] = {
      Describe<DRTestShopBox>("TestShopBox"),
      Describe<DRTestShopBoxQuality>("TestShopBoxQuality"),
      Describe<DRTestShopGroup>("TestShopGroup"),
      Describe<DRTest_ShopBox>("Test_ShopBox"),
      Describe<DRTest_ShopBoxQuality>("Test_ShopBoxQuality"),
      Describe<DRTest_ShopGroup>("Test_ShopGroup"),
  };
  // The main list goes first, so it would win if a name stood in both. An unknown name ends as
  // null, which LoadDataTable logs.
  const RowType* const loaded = FindAmong(LoadedRowTypes(), name);
  return loaded ? loaded : FindAmong(kTwins, name);
}

}  // namespace Lumenfall
