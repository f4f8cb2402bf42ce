#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumenfall {

class AssetLibrary;

// A place in a template file.
struct Origin {
  // The template's short name; it lives as long as the sources do.
  std::string_view name;
  int line = 0;

  [[noreturn]] void Fail(std::string_view reason) const;
};

struct Attribute {
  std::string name;
  std::string value;
  Origin origin;
};

struct Element {
  std::string tag;
  // What its node is called when it has neither a name nor a field.
  std::string fallbackName;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Origin origin;

  const Attribute* Find(std::string_view name) const;
  std::optional<Attribute> Take(std::string_view name);
};

// Reads template files, and writes out their styles, repeats, includes and shared pieces.
class TemplateSources {
 public:
  explicit TemplateSources(const AssetLibrary& assets) : m_assets(assets) {}

  // What comes back has only Node and behaviour tags.
  Element Expanded(std::string_view name);

 private:
  // Null when there is no such file.
  const Element* Source(std::string_view name);
  void Expand(Element& element, int depth);
  void ApplyStyles(Element& element);

  const AssetLibrary& m_assets;
  std::map<std::string, std::optional<Element>, std::less<>> m_files;
  std::set<std::string, std::less<>> m_missing;
};

}  // namespace Lumenfall
