#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Lumenfall {

// Carries SQLite's own words. Everything in this file throws it.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Prepared once and run many times. It must not outlive its database.
class Statement {
 public:
  Statement() = default;

  // For one that gives no rows.
  void Run(std::initializer_list<std::string_view> parameters = {});
  // Moves to the next row; after the last, gives false and is ready to start over.
  bool NextRow();
  // Nothing for a null. Valid until the next row.
  std::optional<std::string_view> Column(int index) const;

 private:
  friend class Database;

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

class Database {
 public:
  // Makes the file if it is missing.
  void Open(const std::string& path);

  Statement Prepare(const std::string& sql);
  // Runs one statement and gives the first column of its first row, if it has one.
  std::string Execute(const std::string& sql);
  // Does nothing outside a transaction, and never throws.
  void RollBack();
  // Whether closing may move the write-ahead log into the file.
  void SetCheckpointOnClose(bool checkpoint);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  std::unique_ptr<sqlite3, Close> m_connection;
};

}  // namespace Lumenfall
