/*
 * Reads two key-value stores from one SQLite file at construction and later writes back the
 * entries listed in their m_unsaved. Open checks the file and loads both tables before it switches
 * to the log and prepares the transaction statements that Commit reuses. Commit empties the
 * m_unsaved lists only after the transaction has gone through, so a failed one can simply be
 * repeated. Abandon throws, and the flag it sets turns later calls of Commit and Sync into no-ops.
 */
#include "framework/save/SaveFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace Lumenfall {
namespace {

bool HasContent(const std::string& path) {
  std::error_code error;
  // For a missing file file_size returns the largest possible value and sets error, so the size
  // test alone would pass.
  return std::filesystem::file_size(path, error) > 0 && !error;
}

}  // namespace

SaveFile::SaveFile(const std::string& folder, KeyValueStore& settings, KeyValueStore& prefs)
    : m_lock(folder),
      m_path(std::filesystem::absolute(folder) / "save.db"),
      m_tables{{{"settings", settings}, {"prefs", prefs}}} {
  try {
    Open();
  } catch (const DatabaseError& error) {
    Abandon(error.what());
  }
}

void SaveFile::Open() {
  // SQLite would start afresh and delete the log, which may be all that is left of the player's progress.
  const bool isNew = !HasContent(m_path);
  if (isNew && HasContent(m_path + "-wal")) Abandon("it is missing or empty, but its log save.db-wal is not");
  // It also takes a file of one byte for an empty database.
  if (!isNew && std::filesystem::file_size(m_path) == 1) Abandon("file is not a database");

  // Nothing is written until all of it has been read.
  m_database.Open(m_path);
  if (m_database.Execute("PRAGMA quick_check(1)") != "ok") Abandon("the file is damaged");
  if (m_database.Execute("SELECT count(*) FROM sqlite_master") == "0") CreateTables();
  for (Table& table : m_tables) Load(table);

  m_database.Execute("PRAGMA journal_mode = WAL");
  m_database.Execute("PRAGMA synchronous = NORMAL");
  // A file that has just turned to WAL refuses a checkpoint as "locked" until something has read it in that mode.
  m_database.Execute("SELECT count(*) FROM sqlite_master");
  // IMMEDIATE takes the write lock at once, so a conflict shows at BEGIN and not halfway through
  // the writes.
  m_begin = m_database.Prepare("BEGIN IMMEDIATE");
  m_commit = m_database.Prepare("COMMIT");
}

void SaveFile::CreateTables() {
  // One transaction for both tables: a file left with just one would no longer count as empty in
  // Open, and the other would never be made.
  m_database.Execute("BEGIN");
  for (const Table& table : m_tables) {
    m_database.Execute(
        fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID", table.name));
  }
  m_database.Execute("COMMIT");
}

void SaveFile::Load(Table& table) {
  table.store.m_file = this;
  for (Statement rows = m_database.Prepare("SELECT key, value FROM " + table.name); rows.NextRow();) {
    const auto key = rows.Column(0);
    const auto value = rows.Column(1);
    if (key && value) table.store.m_entries.emplace(*key, KeyValueStore::Entry{std::string(*value), 1});
  }
  table.put = m_database.Prepare(fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", table.name));
  table.drop = m_database.Prepare(fmt::format("DELETE FROM {} WHERE key = ?", table.name));
}

bool SaveFile::HasChanges() const {
  return std::ranges::any_of(m_tables, [](const Table& table) { return !table.store.m_unsaved.empty(); });
}

void SaveFile::Commit() {
  if (m_abandoned || !HasChanges()) return;
  try {
    m_begin.Run();
    for (Table& table : m_tables) WriteChanges(table);
    m_commit.Run();
  } catch (const DatabaseError&) {
    // Without this the next BEGIN would fail inside a transaction that is still open.
    m_database.RollBack();
    throw;
  }
  for (Table& table : m_tables) {
    for (auto* saved : table.store.m_unsaved) saved->second.unsaved = false;
    table.store.m_unsaved.clear();
  }
}

void SaveFile::WriteChanges(Table& table) {
  for (const auto* changed : table.store.m_unsaved) {
    const auto& [key, entry] = *changed;
    // An entry without text stands for a removed key; deleting a row that was never written does
    // no harm.
    if (entry.text) {
      table.put.Run({key, *entry.text});
    } else {
      table.drop.Run({key});
    }
  }
}

void SaveFile::Sync() {
  if (!m_abandoned) m_database.Execute("PRAGMA wal_checkpoint(FULL)");
}

void SaveFile::Abandon(std::string_view reason) {
  m_abandoned = true;
  // Closing the last connection would otherwise copy the log into the file and delete it.
  m_database.SetCheckpointOnClose(false);
  throw SaveError(fmt::format("Can not use the save {}: {}. The file has been left as it is.", m_path, reason));
}

}  // namespace Lumenfall
