#pragma once

#include <pugixml.hpp>
#include <vector>

#include "bake/Problems.h"
#include "bake/source/SourceFiles.h"

namespace Lumenfall {

// A parsed template or drawing that knows on which line each element stands.
class XmlFile {
 public:
  // A file that is not well formed is reported and has no elements.
  XmlFile(const SourceFile& file, Problems& problems);

  pugi::xml_node Root() const { return m_document.document_element(); }
  std::vector<pugi::xml_node> Elements() const;
  Place PlaceOf(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

 private:
  Place PlaceAt(std::ptrdiff_t offset) const;

  SourceFile m_file;
  pugi::xml_document m_document;
};

}  // namespace Lumenfall
