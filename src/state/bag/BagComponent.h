#pragma once

#include <optional>

#include "framework/FrameworkComponent.h"
#include "state/bag/BagData.h"

namespace Lumenfall {

// A fixed row of cells, where every new piece lands. Every change is stored.
class BagComponent : public FrameworkComponent {
 public:
  void Start() override;

  // Makes a piece in the first empty cell and gives its id; 0 when the bag is full or the tables cannot make it.
  int64_t AddEquip(int rowId, int level);
  // Puts an existing piece into the first empty cell, unannounced. True when it is in the bag afterwards.
  bool AddEquip(int64_t equipId);
  // False for a cell that is occupied or does not exist, and for a piece that is in the bag already.
  bool AddEquipDirectly(int64_t equipId, int index);
  // A `newEquipId` of 0 empties the cell. False, changing nothing, when no cell holds `equipId` or `newEquipId` is in
  // another cell already.
  bool ReplaceEquip(int64_t equipId, int64_t newEquipId);
  void RemoveEquip(const std::vector<int64_t>& equipIdList);
  void RemoveEquip(int64_t equipId);
  // Exchanges the piece's cell with cell `index`, unannounced. False when the piece is not in the bag or there is no
  // such cell.
  bool Swap(int64_t id, int index);
  void SortEquip();

  std::vector<BagItemModel> GetAllItems() const;
  const std::vector<BagItemData>& GetBagItems() const { return bagData.BagItems; }
  bool HasEmptyGrid() const { return HasEquipment(0); }
  bool HasEquipment(int64_t equipmentId) const { return IndexOf(equipmentId).has_value(); }
  int GetEquipCount() const;
  int GetEquipmentCount(int level, int quality) const;

  // Unused: automatic dismantling reads the settings store.
  int AutoDecomposeId = -1;
  bool IsDecomposeRetain = false;

 private:
  std::optional<int> IndexOf(int64_t equipId) const;
  bool HasCell(int index) const;
  void Fill(int index, int64_t equipId);
  void Empty(const std::vector<int>& indices);

  BagData bagData;
};

}  // namespace Lumenfall
