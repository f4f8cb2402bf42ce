#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/CacheDataTableComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "shell/messages/StartupMessages.h"
#include "shell/ui/UIExtension.h"

// What the sources of this floor share. No header includes it.
namespace Lumenfall {

inline EventComponent& Events() { return *GameEntry::Event; }
inline SettingComponent& Settings() { return *GameEntry::Setting; }
inline const CacheDataTableComponent& Tables() { return *GameEntry::MyCDT; }
inline const DRClientConfig& Config() { return Tables().GetClientConfig(); }

// For the tables that the cache does not hold. Null when there is no such row.
template <class Row>
const Row* FindRow(int id) {
  const DataTable<Row>* table = GameEntry::DataTable->GetDataTable<Row>();
  return table ? table->GetDataRow(id) : nullptr;
}

template <class Record>
void Store(const Record& record) {
  Settings().SetObject(Record::kKey, record);
}

// False, leaving `record` as it is, when none is stored.
template <class Record>
bool Restore(Record& record) {
  auto stored = Settings().GetObject<Record>(Record::kKey);
  if (stored) record = std::move(*stored);
  return stored.has_value();
}

// Queues a message that says nothing but who fired it.
template <class Message, class Sender>
void Announce(Sender* sender) {
  Events().Fire(sender, Message::Create(sender));
}

template <class Message, class Sender>
void AnnounceNow(Sender* sender) {
  Events().FireNow(sender, Message::Create(sender));
}

}  // namespace Lumenfall
