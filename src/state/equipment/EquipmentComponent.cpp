/*
 * Makes equipment pieces from table rules, keeps them in memory and in the settings store, and
 * answers questions about them. Pieces enter equipDic and m_byRow together through Cache, either
 * when CreateEquip saves a new one or when GetEquip first reads a stored one. Both indexes and the
 * callers share one object per piece, so a star or reforge made on it is seen everywhere. Changes
 * then pass through StoreChanged, which refreshes the strength and writes the record.
 */
#include "state/equipment/EquipmentComponent.h"

#include <cmath>
#include <tuple>

#include "shell/util/IdUtil.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipRules.h"

namespace Lumenfall {
namespace {

constexpr float kBreakGainPerStar = 1.2f;

std::optional<EquipRules> RulesOf(const EquipModel& piece) { return EquipRules::For(piece.CfgId, piece.Level); }

}  // namespace

bool EquipmentComponent::CanCreateEquip(int cfgId, int level) const {
  return EquipRules::For(cfgId, level).has_value();
}

EquipRef EquipmentComponent::CreateEquip(int cfgId, int level, bool save) {
  const auto rules = EquipRules::For(cfgId, level);
  if (!rules) return nullptr;

  auto piece = std::make_shared<EquipModel>();
  piece->Id = IdUtil::GenerateId();
  // Only a replayed seed gives an id twice, but the older piece would be overwritten.
  while (Settings().HasSetting(EquipModel::Key(piece->Id))) piece->Id = IdUtil::GenerateId();
  // The flag turns true only past ForgingUnlock: with 5 there, a highest stage of 5 passes false
  // and 6 passes true.
  rules->Roll(*piece, Config().ForgingUnlock < GameEntry::Character->GetMaxDeblockedStage());
  // Scored after Roll, since the strength depends on what was rolled.
  piece->strength = rules->Strength(*piece);
  if (save) {
    // Cache has to come first, because SaveData writes only what it finds in equipDic.
    Cache(piece);
    SaveData(piece->Id);
  }
  return piece;
}

// The id must not be cached yet: equipDic would merely replace its entry, but m_byRow would list
// the piece twice.
void EquipmentComponent::Cache(const EquipRef& piece) {
  equipDic[piece->Id] = piece;
  m_byRow[piece->CfgId].push_back(piece);
}

EquipRef EquipmentComponent::GetEquip(int64_t id) {
  if (id == 0) return nullptr;
  if (const auto cached = equipDic.find(id); cached != equipDic.end()) return cached->second;

  const std::string key = EquipModel::Key(id);
  auto stored = Settings().GetObject<EquipModel>(key);
  if (!stored) return nullptr;
  // Cache files a piece under its own Id, so a record with another Id would be indexed and later
  // saved under the wrong key.
  if (stored->Id != id) Settings().ThrowUnreadable(key, "Id: it differs from the key");
  auto piece = std::make_shared<EquipModel>(std::move(*stored));
  Cache(piece);
  return piece;
}

EquipRef EquipmentComponent::GetEquip(int rowId, int level) const {
  for (const EquipRef& piece : GetEquipByEquipmentDataRowId(rowId)) {
    if (piece->Level == level) return piece;
  }
  return nullptr;
}

// The span points into the vector in m_byRow. Caching or removing a piece of that row, which
// GetEquip by id may do, can invalidate it.
std::span<const EquipRef> EquipmentComponent::GetEquipByEquipmentDataRowId(int rowId) const {
  const auto found = m_byRow.find(rowId);
  return found == m_byRow.end() ? std::span<const EquipRef>() : found->second;
}

std::vector<int64_t> EquipmentComponent::GetEquipArchieveIdSetByEquipmentDataRowId(int rowId,
                                                                                   std::optional<int> level) const {
  std::vector<int64_t> ids;
  for (const EquipRef& piece : GetEquipByEquipmentDataRowId(rowId)) {
    if (!level || piece->Level == level) ids.push_back(piece->Id);
  }
  return ids;
}

void EquipmentComponent::RemoveEquip(const std::vector<int64_t>& ids) {
  for (const int64_t id : ids) RemoveEquip(id);
}

void EquipmentComponent::RemoveEquip(int64_t id) {
  // The extracted node still holds the piece, so it can be compared by pointer with the row's
  // entries while one is erased. An id that was never cached skips this step, but its record is
  // still cleared and the event announced.
  if (const auto cached = equipDic.extract(id)) std::erase(m_byRow[cached.mapped()->CfgId], cached.mapped());
  Settings().SetObject(EquipModel::Key(id), EquipRef());
  Announce<RequestUpdateUIDataEventArgs>(this);
}

bool EquipmentComponent::EquipUpStar(int64_t id) {
  const EquipRef piece = GetEquip(id);
  if (!piece || piece->CurStar >= piece->MaxStar) return false;
  ++piece->CurStar;
  StoreChanged(*piece);
  return true;
}

bool EquipmentComponent::EquipReForge(int64_t id) {
  const EquipRef piece = GetEquip(id);
  const auto rules = piece ? RulesOf(*piece) : std::nullopt;
  if (!rules || !rules->Reforge(*piece)) return false;
  StoreChanged(*piece);
  return true;
}

// The piece must be the cached object itself: SaveData looks it up by id and would not write
// changes made to a copy.
void EquipmentComponent::StoreChanged(EquipModel& piece) {
  piece.strength = GetEquipStrength(piece);
  SaveData(piece.Id);
}

void EquipmentComponent::SaveData(int64_t id) {
  if (const auto cached = equipDic.find(id); cached != equipDic.end()) {
    Settings().SetObject(EquipModel::Key(id), cached->second);
  }
}

int EquipmentComponent::GetEquipStrength(const EquipModel& piece) const {
  const auto rules = RulesOf(piece);
  return rules ? rules->Strength(piece) : 0;
}

int EquipmentComponent::GetBreakDiamond(const EquipModel& piece) const {
  const auto* level = FindRow<DRFurnaceLevel>(piece.Level);
  const auto* quality = FindRow<DRFurnaceQuality>(GetQuality(piece));
  if (!level || !quality) {
    Log::Error("Equipment {} at level {}: no FurnaceLevel or FurnaceQuality row", piece.CfgId, piece.Level);
    return 0;
  }
  // The product is cut to a whole number once, at the end. Split 10, SplitRate 2 and two stars
  // give 10 * 2 * 1.44 = 28.8 before Truncate.
  return Truncate(level->Split * quality->SplitRate * std::pow(kBreakGainPerStar, static_cast<float>(piece.CurStar)));
}

int EquipmentComponent::GetQuality(const EquipModel& piece) const {
  const DREquipment* row = Tables().GetEquipmentDataRowById(piece.CfgId);
  return row ? row->Quality : 0;
}

float EquipmentComponent::GetRandomPropertyRatio(const EquipModel& piece) const {
  const auto rules = RulesOf(piece);
  return rules ? rules->RatioFor(piece.RandomProperty.size()) : 0;
}

const std::vector<int>* EquipmentComponent::GetMainAttribute(int level, std::string_view type) const {
  const auto* ranges = FindRow<DRMainAttribute>(level);
  return ranges ? EquipRules::RangeOf(*ranges, type) : nullptr;
}

int EquipmentComponent::GetEquipType(int cfgId) const { return Tables().GetPartTypeByEquipmentId(cfgId); }

const DRAttributes* EquipmentComponent::GetAttributesByTypeName(std::string_view name) const {
  return Tables().Attributes.First([name](const DRAttributes& row) { return row.Key == name; });
}

void EquipmentComponent::Sort(std::vector<int64_t>& ids) {
  // Negated fields sort downwards: quality 5, location 2, row 100 becomes (-5, 2, -100) and
  // precedes row 90 with (-5, 2, -90). A missing piece or row gets zeros and so follows every
  // positive quality. Equal keys keep their order. GetEquip may load and cache pieces on the way.
  std::ranges::stable_sort(ids, {}, [this](int64_t id) {
    const EquipRef piece = GetEquip(id);
    const DREquipment* row = piece ? Tables().GetEquipmentDataRowById(piece->CfgId) : nullptr;
    return row ? std::tuple(-row->Quality, row->Location, -piece->CfgId) : std::tuple(0, 0, 0);
  });
}

}  // namespace Lumenfall
