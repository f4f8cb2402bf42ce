#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "framework/FrameworkComponent.h"
#include "state/equipment/EquipModel.h"

namespace Lumenfall {

class DRAttributes;

// Makes, changes, stores and deletes pieces. It does not know where they lie: take a piece out of its place in the
// frame that deletes it.
class EquipmentComponent : public FrameworkComponent {
 public:
  static constexpr float STAR_RATIO = 1.1f;

  // Logs an error saying what the tables lack.
  bool CanCreateEquip(int cfgId, int level) const;
  // Null unless CanCreateEquip. Without `save` the piece is only a sample.
  EquipRef CreateEquip(int cfgId, int level, bool save);
  // Null when there is no such record.
  EquipRef GetEquip(int64_t id);

  // These see only the pieces made or asked for by id so far.
  EquipRef GetEquip(int rowId, int level) const;
  std::span<const EquipRef> GetEquipByEquipmentDataRowId(int rowId) const;
  std::vector<int64_t> GetEquipArchieveIdSetByEquipmentDataRowId(int rowId, std::optional<int> level = {}) const;

  void RemoveEquip(const std::vector<int64_t>& ids);
  void RemoveEquip(int64_t id);
  // False at the star limit.
  bool EquipUpStar(int64_t id);
  // False, changing nothing, when the piece or its table rows are missing.
  bool EquipReForge(int64_t id);
  void SaveData(int64_t id);

  int GetEquipStrength(const EquipModel& piece) const;
  // The diamonds that dismantling gives, before any bonus of a hero.
  int GetBreakDiamond(const EquipModel& piece) const;
  // 0 when the piece's row is missing.
  int GetQuality(const EquipModel& piece) const;
  // What the level's ranges are multiplied by for the random properties of this piece.
  float GetRandomPropertyRatio(const EquipModel& piece) const;
  // [minimum, maximum], or null for a level or name that has none.
  const std::vector<int>* GetMainAttribute(int level, std::string_view type) const;
  // The body part, as the number of an EquipType.
  int GetEquipType(int cfgId) const;
  const DRAttributes* GetAttributesByTypeName(std::string_view name) const;

  // The order of a sorted bag or storage: best quality, then lowest type, then highest row.
  void Sort(std::vector<int64_t>& ids);

 private:
  void Cache(const EquipRef& piece);
  void StoreChanged(EquipModel& piece);

  std::unordered_map<int64_t, EquipRef> equipDic;
  // The same pieces in the order cached, since training looks them up by row every frame.
  std::unordered_map<int, std::vector<EquipRef>> m_byRow;
};

}  // namespace Lumenfall
