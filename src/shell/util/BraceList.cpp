/*
 * Reads nested lists in braces from a table cell into a tree and writes such a tree back as text.
 * `TakeList` calls itself for each inner list, and all levels consume the same view.
 */
#include "shell/util/BraceList.h"

#include <fmt/core.h>

#include "framework/data/DataRowBase.h"

namespace Lumenfall {
namespace {

// Bounds the recursion: the outermost list is level 1, level 32 is still read, and level 33
// throws.
constexpr int kMaxDepth = 32;

// Takes one list off the front of `rest`, which starts just after the list's opening brace.
BraceList TakeList(std::string_view& rest, int depth) {
  if (depth > kMaxDepth) throw DataError(fmt::format("braces nest deeper than {}", kMaxDepth));
  BraceList list;
  while (!rest.empty()) {
    const auto end = rest.find_first_of("{,}");
    if (end == std::string_view::npos) throw DataError(fmt::format("no closing brace after '{}'", rest));
    const std::string_view leaf = rest.substr(0, end);
    const char mark = rest[end];
    rest.remove_prefix(end + 1);

    if (mark == '{') {
      // The inner call takes the text through its own closing brace, so this loop goes on right
      // after it.
      list.items.push_back(TakeList(rest, depth + 1));
    } else if (!leaf.empty()) {
      // Empty pieces are skipped, as after the inner list in "{1,{2},3}"; so "{1,,2}" has two
      // items, not three.
      list.items.push_back({std::string(leaf), {}});
    }
    if (mark == '}') break;
  }
  return list;
}

}  // namespace

BraceList BraceList::Parse(std::string_view cell) {
  // Drops the first character without looking at it, as the opening brace. An empty cell gives an
  // empty list.
  if (!cell.empty()) cell.remove_prefix(1);
  return TakeList(cell, 1);
}

std::string BraceList::ToString() const {
  if (!IsList()) return text;
  std::string result = "{";
  for (const BraceList& item : items) {
    // Beyond the opening brace there is already an item, so a comma is due: items 1 and 2 give
    // "{1,2}".
    if (result.size() > 1) result += ',';
    result += item.ToString();
  }
  return result + '}';
}

}  // namespace Lumenfall
