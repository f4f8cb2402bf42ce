/*
 * Defines the bag's stored form, a row of cells that each hold a piece id, and the form in which
 * views get it, with the pieces themselves.
 */
#pragma once

#include "state/equipment/EquipModel.h"

namespace Lumenfall {

struct BagItemData {
  // 0 for an empty cell.
  int64_t ItemId = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("ItemId", ItemId);
  }
};

struct BagData {
  static constexpr const char* kKey = "bag";
  static constexpr int kCellCount = 18;

  // A new bag starts with all its cells, each empty.
  std::vector<BagItemData> BagItems = std::vector<BagItemData>(kCellCount);

  template <class Visitor>
  void Members(Visitor& member) {
    member("BagItems", BagItems);
  }
};

// What a cell shows.
struct BagItemModel {
  EquipRef EquipModel;  // Null for an empty cell.
};

struct BagModel {
  std::vector<BagItemModel> BagItems;
};

}  // namespace Lumenfall
