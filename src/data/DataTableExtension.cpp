/*
 * Starts the loading of data tables by name and turns text cells into lists and tuples.
 * LoadDataTable goes from the name to a row type, creates the table from it and only then asks for
 * the asset to be read into it. The parsers share ParseList, and those of fixed length add a check
 * of the count.
 */
#include "data/DataTableExtension.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/RowTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/data/DataRowBase.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/TextCells.h"

namespace Lumenfall::DataTableExtension {
namespace {

// Empty text returns before the split, so parse is not called for it. "3,5" gives two elements,
// and an exception from parse drops the whole list.
template <class Element, class Parser>
std::vector<Element> ParseList(std::string_view value, Parser parse) {
  std::vector<Element> list;
  if (value.empty()) return list;
  for (const std::string_view piece : Split(value, ',')) list.push_back(parse(piece));
  return list;
}

// Needs at least kSize elements and keeps the first ones. For a size of 2, "1" throws and "1,2,3"
// gives 1 and 2, though the third piece still has to parse.
template <class Element, std::size_t kSize, class Parser>
std::array<Element, kSize> ParseTuple(std::string_view value, Parser parse) {
  const auto list = ParseList<Element>(value, parse);
  if (list.size() < kSize) throw DataError(fmt::format("'{}' is not {} numbers", value, kSize));
  std::array<Element, kSize> tuple{};
  std::copy_n(list.begin(), kSize, tuple.begin());
  return tuple;
}

// The range is checked before the cast, which would otherwise wrap: "255" passes, while "256" and
// "-1" throw.
std::uint8_t ParseByte(std::string_view text) {
  const int value = ParseInt(text);
  if (!std::in_range<std::uint8_t>(value)) throw DataError(fmt::format("'{}' is not a byte", text));
  return static_cast<std::uint8_t>(value);
}

// Served before the forms and sounds that start-up asks for in the same frame.
constexpr int kTablePriority = 100;

}  // namespace

void LoadDataTable(DataTableComponent& component, std::string_view dataTableName, const std::string& assetName,
                   std::any userData) {
  // At most one underscore is accepted: "Stage" has one part, "Stage_Hard" two, and a name with
  // three parts is refused.
  const auto parts = Split(dataTableName, '_');
  if (dataTableName.empty() || parts.size() > 2) {
    Log::Warning("Data table name is invalid.");
    return;
  }
  const RowType* type = FindRowType(parts.front());
  if (!type) {
    Log::Warning("Can not get data row type with class name '{}{}'.", DataRowClassPrefixName, parts.front());
    return;
  }
  // Without a second part the table gets the empty name, which sets it apart from named tables of
  // the same row type.
  const std::string tableName(parts.size() > 1 ? parts[1] : std::string_view());
  // The table has to exist before ReadData, which takes it as the target. Both the type key and
  // the new table come from one RowType entry, so they agree.
  DataTableBase& table = component.CreateDataTable(type->type, tableName, type->createTable());
  component.ReadData(table, assetName, kTablePriority, std::move(userData));
}

std::vector<int> ParseIntArray(std::string_view value) { return ParseList<int>(value, ParseInt); }

std::vector<float> ParseFloatArray(std::string_view value) { return ParseList<float>(value, ParseFloat); }

std::vector<double> ParseDoubleArray(std::string_view value) { return ParseList<double>(value, ParseDouble); }

std::vector<std::string> ParseStringArray(std::string_view value) {
  return ParseList<std::string>(value, [](std::string_view piece) { return std::string(piece); });
}

BraceList ParseObject(std::string_view value) { return BraceList::Parse(value); }

std::array<std::uint8_t, 4> ParseColor32(std::string_view value) {
  return ParseTuple<std::uint8_t, 4>(value, ParseByte);
}

std::array<float, 2> ParseVector2(std::string_view value) { return ParseTuple<float, 2>(value, ParseFloat); }

std::array<float, 3> ParseVector3(std::string_view value) { return ParseTuple<float, 3>(value, ParseFloat); }

std::array<float, 4> ParseVector4(std::string_view value) { return ParseTuple<float, 4>(value, ParseFloat); }

}  // namespace Lumenfall::DataTableExtension
