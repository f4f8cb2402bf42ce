#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/data/DataRowBase.h"

namespace Lumenfall {

struct TextLine {
  int number = 0;  // From 1, as an editor shows it.
  std::string_view text;
};

// The lines of a text table that hold rows: neither empty nor starting with '#'. Lines end at CR, LF or CR LF.
std::vector<TextLine> SplitDataLines(std::string_view text);

// Rows in file order, keyed by a unique id. A table is filled once; pointers to its rows then stay valid.
class DataTableBase {
 public:
  virtual ~DataTableBase() = default;

  // Reads `content` as length-prefixed binary rows when `assetName` ends in ".bytes", else as lines of text.
  // Throws a DataError that names the table, the row or line and the column, and leaves the table empty.
  void ParseData(std::string_view assetName, std::string_view content);

  int Count() const { return static_cast<int>(m_positionById.size()); }
  bool HasDataRow(int id) const { return m_positionById.contains(id); }

 protected:
  std::unordered_map<int, std::size_t> m_positionById;

 private:
  virtual DataRowBase& AppendRow() = 0;
  virtual void ClearRows() = 0;

  void ParseBytes(std::string_view table, std::string_view content);
  void ParseText(std::string_view table, std::string_view content);
  void IndexLastRow(std::string_view table, int id);
};

template <class Row>
class DataTable final : public DataTableBase {
 public:
  // Null when no row has that id.
  const Row* GetDataRow(int id) const {
    const auto found = m_positionById.find(id);
    return found == m_positionById.end() ? nullptr : &m_rows[found->second];
  }

  const std::vector<Row>& GetAllDataRows() const { return m_rows; }

 private:
  DataRowBase& AppendRow() override { return m_rows.emplace_back(); }
  void ClearRows() override { m_rows.clear(); }

  std::vector<Row> m_rows;
};

}  // namespace Lumenfall
