/*
 * Walks all the keys of the save and reads each one that a known kind of record claims, by exact
 * key or by prefix. The values are mostly thrown away: the reads are made for the exception that a
 * broken record raises. Pieces of equipment go through the game's own component and are also
 * checked against the tables, so the registry must be filled and the tables loaded before the
 * call.
 */
#include "app/procedures/SavedRecords.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

#include "battle/BattleRecords.h"
#include "data/CacheDataTableComponent.h"
#include "engine/core/Strings.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagData.h"
#include "state/character/CharacterData.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/reward/CollectionBook.h"
#include "state/reward/RewardFormData.h"
#include "state/shop/ShopData.h"
#include "state/storage/StroageData.h"
#include "state/train/TrainData.h"

namespace Lumenfall {
namespace {

// A record's key, or the start of the keys of a family of them; the second reads one and throws when it cannot.
struct Kind {
  std::string_view key;
  bool isPrefix;
  std::function<void(const std::string&)> read;
};

template <class Record>
Kind Single() {
  // The key names one record exactly, and the type decides how it is decoded. The result is
  // dropped on purpose.
  return {Record::kKey, false, [](const std::string& key) { GameEntry::Setting->GetObject<Record>(key); }};
}

template <class Record>
Kind Family(std::string_view prefix) {
  return {prefix, true, [](const std::string& key) { GameEntry::Setting->GetObject<Record>(key); }};
}

// A piece must also name an equipment row that the tables have; the read keeps it for the game.
void ReadPiece(const std::string& key) {
  SettingComponent& store = *GameEntry::Setting;
  // The key is known to start with the prefix, as the caller has tested it, so substr stays in
  // range. What follows the prefix has to parse as the id: a remainder of 42 gives piece 42.
  const auto id = ParseNumber<int64_t>(std::string_view(key).substr(EquipModel::kKeyPrefix.size()));
  if (!id) store.ThrowUnreadable(key, "the key names no piece");
  const EquipRef piece = GameEntry::Equip->GetEquip(*id);
  // An empty piece has no CfgId to look up, so the row is checked only when there is one.
  if (piece && !GameEntry::MyCDT->GetEquipmentDataRowById(piece->CfgId)) {
    store.ThrowUnreadable(key, fmt::format("there is no equipment {}", piece->CfgId));
  }
}

}  // namespace

void ReadEverySavedRecord() {
  // A new type of record needs a line here, or a broken one is noticed only when the game first
  // reads it.
  const Kind kinds[] = {
      Single<PropertyData>(),
      Single<BagData>(),
      Single<StroageData>(),
      Single<AllTrainData>(),
      Single<CharacterSystemData>(),
      Family<CharacterData>(CharacterData::kKeyPrefix),
      {EquipModel::kKeyPrefix, true, ReadPiece},
      Single<ShopData>(),
      Single<GameData>(),
      Single<ForgeEquipmentCacheData>(),
      Single<IllustratedData>(),
      Single<IllustratedRewardData>(),
      Single<OffLineRewardUIFormData>(),
      Single<BattleData>(),
      Single<BattleSpeedUpTimeData>(),
      Family<BattleFinalData>(BattleFinalData::kKeyPrefix),
      Single<BattleTowerData>(),
  };
  for (const std::string& key : GameEntry::Setting->Keys()) {
    for (const Kind& kind : kinds) {
      // There is no break, so a key is offered to all the kinds; one that matches none is skipped
      // without an error.
      if (kind.isPrefix ? key.starts_with(kind.key) : key == kind.key) kind.read(key);
    }
  }
}

}  // namespace Lumenfall
