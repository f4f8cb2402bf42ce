/*
 * Parses an XML source with pugixml, lists its elements and turns byte offsets into line numbers
 * for problem reports.
 */
#include "bake/source/XmlFile.h"

#include <algorithm>

namespace Lumenfall {
namespace {

void CollectElements(pugi::xml_node parent, std::vector<pugi::xml_node>& elements) {
  for (const pugi::xml_node child : parent) {
    if (child.type() != pugi::node_element) continue;
    // A parent comes before its children, which gives document order.
    elements.push_back(child);
    CollectElements(child, elements);
  }
}

}  // namespace

XmlFile::XmlFile(const SourceFile& file, Problems& problems) : m_file(file) {
  const auto result = m_document.load_buffer(file.bytes.data(), file.bytes.size());
  if (result) return;
  problems.Add(PlaceAt(result.offset), result.description());
  // pugixml keeps what it parsed before the error; this drops it, so no half-read tree is used.
  m_document.reset();
}

std::vector<pugi::xml_node> XmlFile::Elements() const {
  std::vector<pugi::xml_node> elements;
  CollectElements(m_document, elements);
  return elements;
}

Place XmlFile::PlaceAt(std::ptrdiff_t offset) const {
  const auto before = std::string_view(m_file.bytes).substr(0, offset);
  return {m_file.path, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

}  // namespace Lumenfall
