/*
 * Turns the tab-separated files under tables/ into typed records and collects what is wrong with
 * them instead of stopping at the first fault. A file's name picks its row type, that type parses
 * the data lines, and the table is kept as sound if reading it added no problem. Afterwards the
 * tables that the game loads are checked for missing files. Growth of the problem list is the
 * failure signal, so a new check has only to add a problem to keep its table out.
 */
#include "bake/source/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

constexpr std::array<std::string_view, 3> kVariants = {"en-us", "zh-cn", "zh-tw"};

// Picks a branch by type at compile time and recurses until it meets single values; an empty list
// adds nothing.
template <class Value>
void Flatten(const Value& value, std::vector<std::string>& texts) {
  if constexpr (std::is_same_v<Value, BraceList>) {
    value.IsList() ? Flatten(value.items, texts) : texts.push_back(value.text);
  } else if constexpr (fmt::is_formattable<Value>::value) {
    // With fmt/ranges.h included, a std::vector of numbers would count as formattable and come out
    // here as one text.
    texts.push_back(fmt::to_string(value));
  } else {
    for (const auto& element : value) Flatten(element, texts);
  }
}

// A heading that differs from the record's columns means that the designer's cells land in the wrong ones.
void CheckColumns(const SourceFile& file, const RowType& type, Problems& problems) {
  std::vector<std::string_view> columns;
  type.createRow()->VisitColumns([&](std::string_view name, ColumnValue) { columns.push_back(name); });
  // The match is exact up to the first line break: columns Id and Name need '#Id', a tab and
  // 'Name'.
  if (file.bytes.substr(0, file.bytes.find_first_of("\r\n")) != fmt::format("#{}", fmt::join(columns, "\t"))) {
    problems.Add({file.path, 1}, fmt::format("the first line must name the columns: #{}", fmt::join(columns, " ")));
  }
  for (const TextLine& line : SplitDataLines(file.bytes)) {
    const auto cells = Split(line.text, '\t');
    // A trailing tab is tolerated, since the surplus cell that it makes is empty.
    if (cells.size() > columns.size() && !cells[columns.size()].empty()) {
      problems.Add({file.path, line.number}, fmt::format("'{}' stands after the last column", cells[columns.size()]));
    }
  }
}

SourceTable ReadTable(const SourceFile& file, const RowType& type, Problems& problems) {
  if (type.name != kFormTable) CheckColumns(file, type, problems);
  SourceTable table{&type, std::string(file.name), file.path, {}};
  std::map<int, int> lineById;
  for (const TextLine& line : SplitDataLines(file.bytes)) {
    // The row joins the table before it is parsed, so a failed one stays in it; ReadTables then
    // drops the whole table.
    SourceRow& row = table.rows.emplace_back(SourceRow{{file.path, line.number}, type.createRow()});
    try {
      row.record->ParseDataRow(line.text);
    } catch (const DataError& error) {
      problems.Add(row.place, error.what());
      continue;
    }
    if (const auto [first, isNew] = lineById.emplace(row.record->Id(), line.number); !isNew) {
      problems.Add(row.place, "Id", fmt::format("{} is already on line {}", first->first, first->second));
    }
  }
  return table;
}

std::string FileOf(std::string_view table, std::string_view variant) {
  return fmt::format("tables/{}{}{}.txt", table, variant.empty() ? "" : ".", variant);
}

// A table comes as one file, or as one file for each resource variant.
void CheckPresent(const SourceFiles& files, std::string_view table, Problems& problems) {
  if (files.contains(FileOf(table, ""))) return;
  // With no file at all, one problem is reported instead of one for each variant.
  if (std::ranges::none_of(kVariants, [&](auto variant) { return files.contains(FileOf(table, variant)); })) {
    return problems.Add({FileOf(table, "")}, "the table is missing");
  }
  for (const std::string_view variant : kVariants) {
    if (!files.contains(FileOf(table, variant))) problems.Add({FileOf(table, variant)}, "the variant is missing");
  }
}

}  // namespace

std::vector<std::string> SourceRow::Values(std::string_view column) const {
  std::vector<std::string> texts;
  bool found = false;
  record->VisitColumns([&](std::string_view name, ColumnValue value) {
    if (name != column) return;
    found = true;
    std::visit([&](const auto* typed) { Flatten(*typed, texts); }, value);
  });
  // An unknown column is a mistake in the calling code, not in the data, so it throws. An empty
  // result means an empty list.
  if (!found) throw std::logic_error(fmt::format("{} has no column {}", place.file, column));
  return texts;
}

Tables ReadTables(const SourceFiles& files, Problems& problems) {
  // The caller's list may already hold problems from earlier steps, so growth is measured, not
  // emptiness.
  const std::size_t problemsAtStart = problems.Lines().size();
  Tables tables;
  for (const SourceFile& file : FilesIn(files, "tables/", ".txt")) {
    // 'Attributes.en-us' gives the table Attributes and the variant en-us; a name without a dot
    // has no variant to check.
    const auto parts = Split(file.name, '.');
    const RowType* const type = FindRowType(parts.front());
    if (!type || (parts.size() > 1 && std::ranges::count(kVariants, parts.back()) == 0)) {
      problems.Add({file.path}, fmt::format("the game has no table '{}'", file.name));
      continue;
    }
    const std::size_t problemsBefore = problems.Lines().size();
    SourceTable table = ReadTable(file, *type, problems);
    if (problems.Lines().size() == problemsBefore) tables.sound.push_back(std::move(table));
  }
  for (const RowType& type : LoadedRowTypes()) CheckPresent(files, type.name, problems);
  // An unknown file, a bad row or a missing table each make this false, even while sound holds
  // other tables.
  tables.complete = problems.Lines().size() == problemsAtStart;
  return tables;
}

}  // namespace Lumenfall
