#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeindex>

#include "data/DataRow.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {

// A record class, for code that knows it only by the name of its table.
struct RowType {
  std::string_view name;  // Without "DR".
  std::type_index type;
  std::unique_ptr<DataRow> (*createRow)();
  std::unique_ptr<DataTableBase> (*createTable)();
};

// The classes of the tables that the game loads: the forty binary ones in load order, then the form table.
std::span<const RowType> LoadedRowTypes();

// Any record class, the test twins included; null when there is none of that name.
const RowType* FindRowType(std::string_view name);

}  // namespace Lumenfall
