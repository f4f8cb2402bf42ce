/*
 * Decodes table values by cutting bytes off the front of m_rest. Each read passes through
 * ReadBytes, whose length check comes before anything is consumed.
 */
#include "framework/data/BinaryReader.h"

#include <fmt/core.h>

#include <bit>

#include "framework/data/DataRowBase.h"

namespace Lumenfall {

int BinaryReader::ReadInt() { return Read7BitEncodedInt("7 bit encoded int is invalid."); }

std::size_t BinaryReader::ReadCount(std::size_t bytesEach) { return CheckedCount(ReadInt(), bytesEach); }

float BinaryReader::ReadFloat() {
  std::uint32_t bits = 0;
  int shift = 0;
  for (const std::uint32_t byte : ReadBytes(sizeof bits)) {
    // The lowest byte comes first on any machine: 00 00 80 3F becomes 0x3F800000, which is 1.0.
    bits |= byte << shift;
    shift += 8;
  }
  return std::bit_cast<float>(bits);
}

bool BinaryReader::ReadBool() { return ReadBytes(1).front() != 0; }

std::string BinaryReader::ReadString() {
  const int length = Read7BitEncodedInt("Too many bytes in what should have been a 7 bit encoded Int32.");
  const auto bytes = ReadBytes(CheckedCount(length));
  return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  if (count > m_rest.size()) throw DataError("the data ends too early");
  const auto bytes = m_rest.first(count);
  // The result is a view of the caller's bytes, not a copy, and lasts only as long as they do.
  m_rest = m_rest.subspan(count);
  return bytes;
}

int BinaryReader::Read7BitEncodedInt(const char* tooLongMessage) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const std::uint32_t byte = ReadBytes(1).front();
    // AC 02 gives 44, then 2 << 7, together 300. A negative number takes all five bytes.
    value |= (byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<int>(value);
  }
  throw DataError(tooLongMessage);
}

std::size_t BinaryReader::CheckedCount(int count, std::size_t bytesEach) const {
  // Dividing what is left avoids a product that could overflow: 10 bytes hold at most 2 items of
  // 4.
  if (count < 0 || static_cast<std::size_t>(count) > m_rest.size() / bytesEach) {
    throw DataError(fmt::format("a length of {} does not fit the {} bytes left", count, m_rest.size()));
  }
  return static_cast<std::size_t>(count);
}

}  // namespace Lumenfall
