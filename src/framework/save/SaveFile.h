#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/save/Database.h"
#include "framework/save/FolderLock.h"
#include "framework/save/KeyValueStore.h"

namespace Lumenfall {

// The file behind the two stores: an SQLite database with a write-ahead log.
class SaveFile {
 public:
  // Fills the stores, which must outlive it. Throws SaveError.
  SaveFile(const std::string& folder, KeyValueStore& settings, KeyValueStore& prefs);

  const std::string& Path() const { return m_path; }
  bool HasChanges() const;

  // Writes the changed keys of both stores, all or none. After a DatabaseError they still count as changed.
  void Commit();
  // A commit survives the process; after this it also survives a power cut. Throws DatabaseError.
  void Sync();

  // Throws SaveError, and makes sure that the file is never written again.
  [[noreturn]] void Abandon(std::string_view reason);

 private:
  struct Table {
    std::string name;
    KeyValueStore& store;
    Statement put;
    Statement drop;
  };

  void Open();
  void CreateTables();
  void Load(Table& table);
  static void WriteChanges(Table& table);

  FolderLock m_lock;
  std::string m_path;
  Database m_database;
  std::array<Table, 2> m_tables;
  Statement m_begin;
  Statement m_commit;
  bool m_abandoned = false;
};

}  // namespace Lumenfall
