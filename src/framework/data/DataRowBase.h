#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Lumenfall {

// Malformed table data. Each layer it passes through (cell, row, table) puts its own place in front of the message.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of a data table. Tables hand rows out only as const, so nothing changes them once they are read.
class DataRowBase {
 public:
  virtual ~DataRowBase() = default;

  int Id() const { return m_Id; }

  // Both readers return true or throw DataError.
  virtual bool ParseDataRow(std::string_view line) = 0;
  virtual bool ParseDataRow(std::span<const std::uint8_t> bytes) = 0;

 protected:
  int m_Id = 0;
};

}  // namespace Lumenfall
