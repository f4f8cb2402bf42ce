#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/Problems.h"
#include "bake/source/SourceFiles.h"
#include "data/RowTypes.h"

namespace Lumenfall {

// The one table that the game reads as text, and whose cells are not simply its columns.
inline constexpr std::string_view kFormTable = "UIForm";

struct SourceRow {
  // A column's value as texts: one for a plain column, the elements of a list, the leaves of a brace list.
  std::vector<std::string> Values(std::string_view column) const;

  Place place;
  std::unique_ptr<DataRow> record;
};

struct SourceTable {
  const RowType* type = nullptr;
  std::string name;  // "Stage", or "Attributes.en-us" for a resource variant.
  std::string file;
  std::vector<SourceRow> rows;
};

struct Tables {
  // Those without a malformed row.
  std::vector<SourceTable> sound;
  // Every table that the game loads is among them, so they can be checked against each other.
  bool complete = false;
};

Tables ReadTables(const SourceFiles& files, Problems& problems);

}  // namespace Lumenfall
