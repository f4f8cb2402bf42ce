/*
 * Fills a record from a tab-separated line or from bytes. Both paths walk the same column list
 * through VisitColumns, and each column takes the next piece of input, so the order in Columns has
 * to match the order in the file. The kind of pointer in ColumnValue selects the Read overload
 * that converts the piece.
 */
#include "data/DataRow.h"

#include <fmt/core.h>

#include <type_traits>

#include "data/DataTableExtension.h"
#include "engine/core/Strings.h"
#include "framework/data/BinaryReader.h"
#include "framework/data/TextCells.h"

namespace Lumenfall {
namespace {

void Read(BinaryReader& from, int& value) { value = from.ReadInt(); }
void Read(BinaryReader& from, float& value) { value = from.ReadFloat(); }
void Read(BinaryReader& from, bool& value) { value = from.ReadBool(); }
void Read(BinaryReader& from, std::string& value) { value = from.ReadString(); }
// Binary rows keep this kind as text, so it goes through the same parser as a text cell.
void Read(BinaryReader& from, BraceList& value) { value = DataTableExtension::ParseObject(from.ReadString()); }

template <class Element>
void Read(BinaryReader& from, std::vector<Element>& values) {
  // Every element takes at least a byte, a float four.
  values.resize(from.ReadCount(std::is_same_v<Element, float> ? sizeof(float) : 1));
  for (Element& value : values) Read(from, value);
}

void Read(std::string_view cell, int& value) { value = ParseInt(cell); }
void Read(std::string_view cell, float& value) { value = ParseFloat(cell); }
void Read(std::string_view cell, bool& value) { value = ParseBool(cell); }
// Copies the characters, since the cell is only a view of the line being parsed.
void Read(std::string_view cell, std::string& value) { value = cell; }
void Read(std::string_view cell, BraceList& value) { value = DataTableExtension::ParseObject(cell); }
void Read(std::string_view cell, std::vector<int>& value) { value = DataTableExtension::ParseIntArray(cell); }
void Read(std::string_view cell, std::vector<float>& value) { value = DataTableExtension::ParseFloatArray(cell); }
void Read(std::string_view cell, std::vector<std::string>& value) {
  value = DataTableExtension::ParseStringArray(cell);
}

// Serves both sources. A new kind in ColumnValue needs a Read overload for the reader and one for
// the cell, or this does not compile. The column name is put before the message of a DataError;
// other exceptions pass unchanged.
template <class Source>
void ReadColumn(Source& from, std::string_view name, ColumnValue value) {
  try {
    std::visit([&](auto* target) { Read(from, *target); }, value);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace

// Quotes are trimmed after the split, so a tab ends a cell even between quotes. Bad input is
// reported by DataError and not by a false result.
bool DataRow::ParseDataRow(std::string_view line) {
  auto cells = Split(line, DataTableExtension::DataSplitSeparators);
  for (std::string_view& cell : cells) cell = TrimText(cell, DataTableExtension::DataTrimSeparators);
  ParseCells(cells);
  return true;
}

bool DataRow::ParseDataRow(std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes);
  VisitColumns([&](std::string_view name, ColumnValue value) { ReadColumn(reader, name, value); });
  return true;
}

void DataRow::VisitColumns(const ColumnVisitor& column) {
  column("Id", &m_Id);
  Columns(column);
}

// The lambda shortens the local view by one cell for each column. An empty cell still counts as
// present and goes to its parser; only a line with too few cells fails here.
void DataRow::ParseCells(std::span<const std::string_view> cells) {
  VisitColumns([&](std::string_view name, ColumnValue value) {
    if (cells.empty()) throw DataError(fmt::format("{}: the cell is missing", name));
    ReadColumn(cells.front(), name, value);
    cells = cells.subspan(1);
  });
}

// With columns {5, 9}, id 2 gives 9, while 0 and 3 throw.
int DataRow::ByNumber(std::string_view accessor, std::initializer_list<int> columns, int id) {
  if (id < 1 || id > std::ssize(columns))
    throw std::out_of_range(fmt::format("{} with invalid id '{}'.", accessor, id));
  return columns.begin()[id - 1];
}

// With columns {5, 9}, index 1 gives 9, while -1 and 2 throw.
int DataRow::ByPosition(std::string_view accessor, std::initializer_list<int> columns, int index) {
  if (index < 0 || index >= std::ssize(columns)) {
    throw std::out_of_range(fmt::format("{} with invalid index '{}'.", accessor, index));
  }
  return columns.begin()[index];
}

}  // namespace Lumenfall
