/*
 * Holds the storage grid as cells keyed by page and then by cell, and lets a visitor reach the
 * fields by name through Members.
 */
#pragma once

#include <map>
#include <optional>

#include "state/equipment/EquipModel.h"

namespace Lumenfall {

struct StroageItemData {
  bool Deblocked = false;
  std::optional<int64_t> EquipId;
  int Index = 0;  // Counted over all pages.
  std::optional<int> PageIndex;
  std::optional<int> GridIndex;

  // Fields are passed as references along with their names, so a visitor can fill them as well as
  // read them.
  template <class Visitor>
  void Members(Visitor& member) {
    member("Deblocked", Deblocked);
    member("EquipId", EquipId);
    member("Index", Index);
    member("PageIndex", PageIndex);
    member("GridIndex", GridIndex);
  }
};

struct StroageData {
  static constexpr const char* kKey = "MyStroage";

  std::map<int, std::map<int, StroageItemData>> StroageDict;  // By page, then by cell.

  template <class Visitor>
  void Members(Visitor& member) {
    member("StroageDict", StroageDict);
  }
};

// What an occupied cell shows.
struct StroageGridItemData {
  EquipRef Equip;
};

}  // namespace Lumenfall
