/*
 * Owns the tables by row class and name, and fills them from assets that are loaded through the
 * ResourceComponent. The outcome of a load is queued as a message on the EventComponent. Tables
 * are boxed and stay in the map once added, which lets GetDataTable keep plain pointers to them by
 * slot.
 */
#include "framework/data/DataTableComponent.h"

#include <stdexcept>

#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace Lumenfall {

DataTableBase& DataTableComponent::CreateDataTable(std::type_index rowType, std::string name,
                                                   std::unique_ptr<DataTableBase> table) {
  const DataTableBase& offered = *table;
  // When the key exists, try_emplace leaves `table` unmoved, so `offered` still refers to a live
  // object for the error below.
  const auto [entry, isNew] = m_tables.try_emplace({rowType, std::move(name)}, std::move(table));
  if (!isNew) throw std::logic_error("There already is a " + TypeName(typeid(offered)) + " of that name.");
  return *entry->second;
}

void DataTableComponent::ReadData(DataTableBase& table, const std::string& assetName, int priority, std::any userData) {
  auto failed = [this, assetName, userData](const std::string& error) {
    Require<EventComponent>().Fire(this, LoadDataTableFailureEventArgs::Create(userData, assetName, error));
  };
  // The table is held by reference and must outlive the load; the name and user data are copied,
  // as this call returns first.
  auto loaded = [this, &table, assetName, userData, failed](const std::string& content) {
    try {
      table.ParseData(assetName, content);
    } catch (const DataError& error) {
      return failed(error.what());
    }
    Require<EventComponent>().Fire(this, LoadDataTableSuccessEventArgs::Create(userData, assetName));
  };
  Require<ResourceComponent>().LoadBytes(this, assetName, priority, loaded, failed);
}

// Runs once for each row class, from the static in GetDataTable, so a class keeps its slot for the
// whole run.
size_t DataTableComponent::NextSlot() {
  static size_t next = 0;
  return next++;
}

const DataTableBase* DataTableComponent::FindTable(std::type_index rowType, const std::string& name) const {
  const auto found = m_tables.find({rowType, name});
  return found == m_tables.end() ? nullptr : found->second.get();
}

}  // namespace Lumenfall
