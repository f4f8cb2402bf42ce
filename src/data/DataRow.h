#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/data/DataRowBase.h"
#include "shell/util/BraceList.h"

namespace Lumenfall {

// Attribute names and their values as texts, alternately: "Hp", "120", "Fire", "8".
using AttributeList = std::vector<std::string>;

using ColumnValue = std::variant<int*, float*, bool*, std::string*, std::vector<int>*, std::vector<float>*,
                                 std::vector<std::string>*, BraceList*>;
using ColumnVisitor = std::function<void(std::string_view name, ColumnValue value)>;

// The base of every record class. A class names its columns once, in `Columns`; the binary reader, the text reader
// and the baker's writer all walk that list.
class DataRow : public DataRowBase {
 public:
  bool ParseDataRow(std::string_view line) override;
  bool ParseDataRow(std::span<const std::uint8_t> bytes) override;

  // Visits "Id" and then the other columns, in file order.
  void VisitColumns(const ColumnVisitor& column);

 protected:
  void ParseCells(std::span<const std::string_view> cells);

  // Numbered columns (Exp1, Exp2) looked up by their number, from 1, or by their position, from 0.
  // Both throw std::out_of_range naming `accessor`.
  static int ByNumber(std::string_view accessor, std::initializer_list<int> columns, int id);
  static int ByPosition(std::string_view accessor, std::initializer_list<int> columns, int index);

 private:
  // The columns after "Id".
  virtual void Columns(const ColumnVisitor& column) = 0;
};

}  // namespace Lumenfall
