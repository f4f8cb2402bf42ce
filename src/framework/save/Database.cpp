/*
 * Wraps an SQLite connection and its prepared statements in owning pointers and turns failures
 * into DatabaseError. Database prepares the statements; Statement binds texts to them and steps
 * through their rows. NextRow resets a statement at its end or on failure, which is what lets one
 * be run many times.
 */
#include "framework/save/Database.h"

#include <sqlite3.h>

namespace Lumenfall {

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Statement::Run(std::initializer_list<std::string_view> parameters) {
  int index = 0;
  for (const std::string_view text : parameters) {
    // Parameters count from 1. SQLITE_STATIC makes no copy, so the texts must live until the step
    // below is done.
    sqlite3_bind_text64(m_statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  NextRow();
}

bool Statement::NextRow() {
  if (sqlite3_step(m_statement.get()) == SQLITE_ROW) return true;
  // Reset repeats the error of the step before it, so this one check tells a failure from the
  // normal end of the rows.
  if (sqlite3_reset(m_statement.get()) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(m_statement.get())));
  }
  return false;
}

std::optional<std::string_view> Statement::Column(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), index));
  if (!text) return std::nullopt;
  // The length is asked after the text, since fetching the text may convert the value and change
  // its size.
  return std::string_view(text, sqlite3_column_bytes(m_statement.get(), index));
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Open(const std::string& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, because a failed open can still give a connection that has to be
  // closed.
  m_connection.reset(connection);
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
  // SQLite falls back to reading only when it may not write, and reports success.
  if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError("the file is write-protected");
}

Statement Database::Prepare(const std::string& sql) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(m_connection.get()));
  }
  Statement statement;
  statement.m_statement.reset(prepared);
  return statement;
}

std::string Database::Execute(const std::string& sql) {
  Statement statement = Prepare(sql);
  if (!statement.NextRow()) return {};
  std::string first(statement.Column(0).value_or(""));
  // The remaining rows are stepped through so that a late failure is thrown too.
  while (statement.NextRow()) {
  }
  return first;
}

void Database::RollBack() {
  // Some errors make SQLite roll back by itself; autocommit is then on again.
  if (!sqlite3_get_autocommit(m_connection.get()))
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::SetCheckpointOnClose(bool checkpoint) {
  // The option switches the checkpoint off, hence the inverted value.
  if (m_connection)
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

}  // namespace Lumenfall
