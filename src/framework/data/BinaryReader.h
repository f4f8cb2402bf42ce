#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Lumenfall {

// Reads the values of a binary table from a window of bytes. Whatever would leave the window throws DataError.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

  bool AtEnd() const { return m_rest.empty(); }

  // Seven bits a byte, lowest first, five bytes at most.
  int ReadInt();
  // A number of items of at least `bytesEach` bytes, checked against what is left so that it is safe to allocate.
  std::size_t ReadCount(std::size_t bytesEach = 1);
  float ReadFloat();
  bool ReadBool();
  std::string ReadString();
  std::span<const std::uint8_t> ReadBytes(std::size_t count);

 private:
  int Read7BitEncodedInt(const char* tooLongMessage);
  std::size_t CheckedCount(int count, std::size_t bytesEach = 1) const;

  std::span<const std::uint8_t> m_rest;
};

}  // namespace Lumenfall
