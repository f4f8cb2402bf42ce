#pragma once

#include "framework/FrameworkComponent.h"
#include "state/storage/StroageData.h"

namespace Lumenfall {

// Pages of cells that videos unlock from the front. Every change is stored, and none but an unlock is announced.
// `index` counts cells over all pages.
class StroageComponent : public FrameworkComponent {
 public:
  void Start() override;

  // Null when there is no such cell; otherwise valid for the rest of the run.
  const StroageItemData* Item(int index) const { return CellAt(index); }
  const StroageItemData* Item(int page, int cell) const;
  std::vector<const StroageItemData*> GetAllNotEmptyStroageItemData() const;
  std::vector<StroageGridItemData> GetAllStroageEquipItems() const;
  bool GetStroagePosition(int index, int& page, int& cell) const;
  bool HasEquip(int64_t equipId) const { return CellOf(equipId) != nullptr; }

  // Fills an empty cell, locked or not. Both refuse a piece that is in storage already.
  bool AddEquip(int index, int64_t equipId);
  // Fills the first cell that is unlocked and empty.
  bool AddEquip(int64_t equipId);
  // Empties the cell, whatever it holds.
  bool RemoveEquip(int index, int64_t equipId);
  bool RemoveEquip(int64_t equipId);
  bool SwapEquip(int indexA, int indexB);
  void SortEquip();

  bool HasLockGridInPageIndex(int page) const { return HasCellOnPage(page, false); }
  bool HasDeblockedGridInPageIndex(int page) const { return HasCellOnPage(page, true); }
  void GetAllDeblockGridCountAndUsedCount(int& deblocked, int& used) const;
  bool DeblockedAllGrid() const;
  // Unlocks the next few cells; false when none was left.
  bool DeblockStroageGrid();

 private:
  void Load();
  void DeblockByVideo();
  bool HasCellOnPage(int page, bool deblocked) const;
  StroageItemData* CellAt(int index) const;
  StroageItemData* CellOf(int64_t equipId) const;
  bool Fill(StroageItemData* cell, int64_t equipId);
  bool Empty(StroageItemData* cell);

  StroageData m_data;
  std::vector<StroageItemData*> m_cells;  // Those of m_data, by page and then by cell.
};

}  // namespace Lumenfall
