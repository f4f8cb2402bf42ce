#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumenfall {

// A table cell such as {{1,50},{2,30}}: a tree of lists whose leaves are texts.
struct BraceList {
  // Skips the first character, normally the opening brace; drops empty leaves and never trims the others.
  // Throws DataError when the text ends inside a leaf or nests deeper than any table needs.
  static BraceList Parse(std::string_view cell);

  // A leaf is never empty, so a node without text is a list.
  bool IsList() const { return text.empty(); }
  std::string ToString() const;

  bool operator==(const BraceList&) const = default;

  std::string text;
  std::vector<BraceList> items;
};

}  // namespace Lumenfall
