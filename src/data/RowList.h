#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/DataTable.h"

namespace Lumenfall {

// A view of a loaded table's rows in file order; empty until it is given a table.
template <class Row>
class RowList : public std::span<const Row> {
 public:
  RowList() = default;
  explicit RowList(const DataTable<Row>& table) : std::span<const Row>(table.GetAllDataRows()), m_table(&table) {}

  // Throws std::out_of_range outside the list.
  const Row& At(int position) const {
    if (position < 0 || position >= Count()) throw std::out_of_range("No row at " + std::to_string(position));
    return this->data()[position];
  }

  int Count() const { return static_cast<int>(this->size()); }

  const Row* ById(int id) const { return m_table ? m_table->GetDataRow(id) : nullptr; }

  template <class Predicate>
  const Row* First(Predicate matches) const {
    for (const Row& row : *this) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  template <class Predicate>
  std::vector<const Row*> Where(Predicate matches) const {
    std::vector<const Row*> rows;
    for (const Row& row : *this) {
      if (matches(row)) rows.push_back(&row);
    }
    return rows;
  }

 private:
  const DataTable<Row>* m_table = nullptr;
};

}  // namespace Lumenfall
