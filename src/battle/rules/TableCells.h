#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DataTableComponent.h"
#include "framework/data/TextCells.h"
#include "shell/GameEntry.h"

namespace Lumenfall {

// Null when the table has no such row.
template <class Row>
const Row* BattleRow(int id) {
  return GameEntry::DataTable->GetDataTable<Row>()->GetDataRow(id);
}

// Reads every row, and puts the table and the row in front of whatever DataError that causes.
template <class Row, class Read>
void ReadRows(std::string_view table, Read read) {
  for (const Row& row : GameEntry::DataTable->GetDataTable<Row>()->GetAllDataRows()) {
    try {
      read(row);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{} row {}: {}", table, row.Id(), error.what()));
    }
  }
}

// Walks cells that alternate between a name and a number. Throws DataError for a number that is none.
template <class Visit>
void ForEachPair(const std::vector<std::string>& cells, Visit visit) {
  for (size_t i = 0; i + 1 < cells.size(); i += 2) visit(std::string_view(cells[i]), ParseFloat(cells[i + 1]));
}

}  // namespace Lumenfall
