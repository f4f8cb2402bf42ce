/*
 * Encodes a table row as bytes, with strings and lists led by their size. EncodeRow visits the
 * columns, and the type of each picks the Write overload. Writing the finished body as a string is
 * what puts its length in front.
 */
#include "bake/output/TableWriter.h"

#include <bit>

namespace Lumenfall {
namespace {

void Write(std::string& out, int value) {
  // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes AC
  // 02. Unsigned, so that a negative number shifts down to zero; -1 takes five bytes.
  auto bits = static_cast<std::uint32_t>(value);
  for (; bits >= 0x80; bits >>= 7) out += static_cast<char>(bits | 0x80);
  out += static_cast<char>(bits);
}

void Write(std::string& out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(bits >> shift);
}

void Write(std::string& out, bool value) { out += static_cast<char>(value); }

void Write(std::string& out, const std::string& value) {
  Write(out, static_cast<int>(value.size()));
  out += value;
}

void Write(std::string& out, const BraceList& value) { Write(out, value.ToString()); }

template <class Element>
void Write(std::string& out, const std::vector<Element>& values) {
  Write(out, static_cast<int>(values.size()));
  for (const Element& value : values) Write(out, value);
}

}  // namespace

std::string EncodeRow(DataRow& row) {
  std::string body;
  row.VisitColumns(
      [&](std::string_view, ColumnValue value) { std::visit([&](const auto* typed) { Write(body, *typed); }, value); });
  std::string framed;
  Write(framed, body);
  return framed;
}

}  // namespace Lumenfall
