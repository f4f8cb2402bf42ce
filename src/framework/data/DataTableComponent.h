#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/data/DataTable.h"
#include "framework/event/EventArgs.h"

namespace Lumenfall {

struct LoadDataTableSuccessEventArgs : EventArgs<LoadDataTableSuccessEventArgs> {
  std::string DataTableAssetName;
};

struct LoadDataTableFailureEventArgs : EventArgs<LoadDataTableFailureEventArgs> {
  std::string DataTableAssetName;
  std::string ErrorMessage;
};

// Holds the data tables for the whole run, each under its row class and an optional name.
class DataTableComponent : public FrameworkComponent {
 public:
  // `table` is an empty DataTable of `rowType`. A second table of one class and name throws.
  DataTableBase& CreateDataTable(std::type_index rowType, std::string name, std::unique_ptr<DataTableBase> table);
  template <class Row>
  DataTable<Row>& CreateDataTable(std::string name = {}) {
    return static_cast<DataTable<Row>&>(
        CreateDataTable(typeid(Row), std::move(name), std::make_unique<DataTable<Row>>()));
  }

  // Fills the table on a later frame, and queues one of the two messages above.
  void ReadData(DataTableBase& table, const std::string& assetName, int priority, std::any userData);

  // Null when there is none. Without a name it costs no search, so callers need not keep the result.
  template <class Row>
  const DataTable<Row>* GetDataTable() const {
    static const size_t slot = NextSlot();
    if (slot >= m_bySlot.size()) m_bySlot.resize(slot + 1);
    if (!m_bySlot[slot]) m_bySlot[slot] = FindTable(typeid(Row), {});
    return static_cast<const DataTable<Row>*>(m_bySlot[slot]);
  }
  template <class Row>
  const DataTable<Row>* GetDataTable(const std::string& name) const {
    return static_cast<const DataTable<Row>*>(FindTable(typeid(Row), name));
  }

  int Count() const { return static_cast<int>(m_tables.size()); }

 private:
  static size_t NextSlot();
  const DataTableBase* FindTable(std::type_index rowType, const std::string& name) const;

  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<DataTableBase>> m_tables;
  mutable std::vector<const DataTableBase*> m_bySlot;
};

}  // namespace Lumenfall
