/*
 * Fills a table from one asset's content, either length-prefixed rows or lines of text. Both paths
 * append an empty row, let it parse its own data and then index it by id. The index also supplies
 * Count and the next position, so each row must be indexed before another is appended. A DataError
 * from a row gets the table and the place added, and ParseData empties the table before passing it
 * on.
 */
#include "framework/data/DataTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/data/BinaryReader.h"

namespace Lumenfall {
namespace {

// "Assets/Project/DataTables/Stage.bytes" gives "Stage".
std::string_view TableNameOf(std::string_view assetName) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so nothing is cut.
  assetName.remove_prefix(assetName.find_last_of('/') + 1);
  return assetName.substr(0, assetName.find('.'));
}

}  // namespace

std::vector<TextLine> SplitDataLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<TextLine> lines;
  // Skipped lines are counted too, so that error messages give the line's number in the file.
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty() && line.front() != '#') lines.push_back({number, line});
    text.remove_prefix(line.size());
    // The last line may have no line end, so min keeps the cut within the text.
    text.remove_prefix(std::min<std::size_t>(text.starts_with("\r\n") ? 2 : 1, text.size()));
  }
  return lines;
}

void DataTableBase::ParseData(std::string_view assetName, std::string_view content) {
  const auto clear = [this] {
    ClearRows();
    m_positionById.clear();
  };
  clear();
  try {
    if (assetName.ends_with(".bytes")) {
      ParseBytes(TableNameOf(assetName), content);
    } else {
      ParseText(TableNameOf(assetName), content);
    }
  } catch (const DataError&) {
    clear();
    throw;
  }
}

void DataTableBase::ParseBytes(std::string_view table, std::string_view content) {
  BinaryReader file({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
  while (!file.AtEnd()) {
    const int number = Count() + 1;
    DataRowBase& row = AppendRow();
    try {
      // A plain refusal is thrown here to get the same message as an error from within the row.
      if (!row.ParseDataRow(file.ReadBytes(file.ReadCount()))) throw DataError("refused");
    } catch (const DataError& error) {
      throw DataError(fmt::format("Can not parse data row bytes. {}: row {}: {}", table, number, error.what()));
    }
    IndexLastRow(table, row.Id());
  }
}

void DataTableBase::ParseText(std::string_view table, std::string_view content) {
  for (const TextLine& line : SplitDataLines(content)) {
    DataRowBase& row = AppendRow();
    try {
      if (!row.ParseDataRow(line.text)) throw DataError("refused");
    } catch (const DataError& error) {
      throw DataError(fmt::format("Can not parse data row string '{}'. {}: line {}: {}", line.text, table, line.number,
                                  error.what()));
    }
    IndexLastRow(table, row.Id());
  }
}

void DataTableBase::IndexLastRow(std::string_view table, int id) {
  // The size is read before the insertion: with 3 ids known, the new row gets position 3, its
  // index among the rows.
  if (!m_positionById.emplace(id, m_positionById.size()).second) {
    throw DataError(fmt::format("Already exist '{}' in data table '{}'.", id, table));
  }
}

}  // namespace Lumenfall
