/*
 * Checks that every stored piece lies in exactly one place, reading only the settings store.
 * FindPlaces gathers each place that names a piece, and CheckPiecePlaces compares the result with
 * the piece records in both directions. PiecePlacesWatch keeps the last complaints and repeats the
 * check only when the summed revisions of the records involved have changed.
 */
#include "state/PiecePlaces.h"

#include <fmt/format.h>

#include "framework/save/SettingComponent.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagData.h"
#include "state/character/CharacterData.h"
#include "state/storage/StroageData.h"

namespace Lumenfall {
namespace {

using Places = std::map<int64_t, std::vector<std::string>>;

// A record that is not stored reads as a default one, so a new save yields no places instead of an
// error.
template <class Record>
Record Read(const SettingComponent& store, std::string_view key = Record::kKey) {
  return store.GetObject<Record>(key).value_or(Record{});
}

// Maps each piece id to all the places that name it, in words ready for a complaint. Empty cells
// and slots carry the id 0 and pile up under it.
Places FindPlaces(const SettingComponent& store) {
  Places places;
  for (int index = 0; const BagItemData& cell : Read<BagData>(store).BagItems) {
    places[cell.ItemId].push_back(fmt::format("bag cell {}", index++));
  }
  for (const auto& [pageIndex, page] : Read<StroageData>(store).StroageDict) {
    for (const auto& [cellIndex, cell] : page) {
      places[cell.EquipId.value_or(0)].push_back(fmt::format("storage cell {}", cell.Index));
    }
  }
  for (const int hero : Read<CharacterSystemData>(store).characterList) {
    for (const CharacterEquipData& slot : Read<CharacterData>(store, CharacterData::Key(hero)).equipList) {
      places[slot.EquipId].push_back(fmt::format("slot {} of hero {}", slot.Part, hero));
    }
  }
  for (const int64_t id : Read<ForgeEquipmentCacheData>(store).CacheList) places[id].push_back("the furnace list");
  // 0 means an empty place, not a piece; left in, it would be reported as a piece in many places.
  places.erase(0);
  return places;
}

// Must cover every record that the check reads. If one were left out, a change to it would not
// alter the sum and Check would repeat old complaints.
bool IsRead(std::string_view key) {
  constexpr std::string_view kRecords[] = {BagData::kKey, StroageData::kKey, CharacterSystemData::kKey,
                                           ForgeEquipmentCacheData::kKey};
  return key.starts_with(EquipModel::kKeyPrefix) || key.starts_with(CharacterData::kKeyPrefix) ||
         std::ranges::find(kRecords, key) != std::end(kRecords);
}

}  // namespace

std::vector<std::string> CheckPiecePlaces(const SettingComponent& store) {
  std::vector<std::string> complaints;
  const auto hasRecord = [&](int64_t id) { return store.GetObject<EquipModel>(EquipModel::Key(id)).has_value(); };

  const Places places = FindPlaces(store);
  for (const auto& [id, where] : places) {
    const std::string finding = fmt::format("piece {} is in {}", id, fmt::join(where, " and "));
    // A piece in two places without a record gives two lines, one for each breach.
    if (where.size() > 1) complaints.push_back(finding);
    if (!hasRecord(id)) complaints.push_back(finding + ", but has no record");
  }
  // The other direction: records that no place names. A key whose ending is not a number is passed
  // over.
  for (const std::string& key : store.Keys()) {
    if (!key.starts_with(EquipModel::kKeyPrefix)) continue;
    const auto id = ParseNumber<int64_t>(std::string_view(key).substr(EquipModel::kKeyPrefix.size()));
    if (id && !places.contains(*id) && hasRecord(*id)) complaints.push_back(fmt::format("piece {} is nowhere", *id));
  }
  return complaints;
}

std::vector<std::string> PiecePlacesWatch::Check(const SettingComponent& store) {
  for (std::string& key : store.Keys()) {
    if (IsRead(key)) m_keys.insert(std::move(key));
  }
  std::uint64_t revisions = 0;
  // With revisions 3 and 5 the sum is 8, and any later change raises it. Removed keys stay in the
  // set, as dropping one could lower the sum and hide another's change.
  for (const std::string& key : m_keys) revisions += store.Revision(key);
  // On the first call m_revisions is empty and so differs from any sum, which forces a first
  // check.
  if (revisions != m_revisions) {
    m_revisions = revisions;
    m_complaints = CheckPiecePlaces(store);
  }
  return m_complaints;
}

}  // namespace Lumenfall
