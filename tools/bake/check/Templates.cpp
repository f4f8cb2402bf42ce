/*
 * Checks that what the attributes in the XML templates refer to is there: texts, drawable
 * characters, styles, other templates and pictures. CheckTemplates gathers the style names once,
 * then passes the attributes of each element in each template to CheckAttribute. That function
 * chooses a check by the attribute's name and, if none fits, by whether the value looks like a
 * picture's path. What it finds goes to the index's problem list.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "bake/check/Checks.h"
#include "bake/source/XmlFile.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

// Attributes that hold a localisation key.
constexpr std::array<std::string_view, 3> kKeyAttributes = {"key", "title", "buttonKey"};

// A '$' anywhere in the value, not only at its start, exempts it from the checks.
bool IsParameter(std::string_view value) { return value.find('$') != std::string_view::npos; }

// The map is sorted, so lower_bound lands on the first key that could start with "folder/"; if
// that one does not, none does. The slash keeps the folder "hero" from matching "heroes/a".
bool IsFolder(const std::map<std::string, Picture, std::less<>>& pictures, std::string_view folder) {
  const auto found = pictures.lower_bound(fmt::format("{}/", folder));
  return found != pictures.end() && found->first.starts_with(fmt::format("{}/", folder));
}

constexpr std::string_view kStyleSheet = "templates/Styles.xml";

std::set<std::string, std::less<>> StylesOf(const ContentIndex& index) {
  std::set<std::string, std::less<>> styles;
  const auto found = index.content().files.find(kStyleSheet);
  // Without a style sheet the set is empty, so each style that a template names is reported as
  // unknown.
  if (found == index.content().files.end()) return styles;
  Problems ignored;  // The sheet's own faults are reported with the other templates.
  const XmlFile sheet({found->first, "Styles", found->second}, ignored);
  for (const pugi::xml_node style : sheet.Root().children("Style")) styles.emplace(style.attribute("name").value());
  return styles;
}

// The order of the tests matters: attributes with a fixed meaning return early, so a key or a text
// that contains a slash is never taken for a picture.
void CheckAttribute(const ContentIndex& index, const std::set<std::string, std::less<>>& styles, const Place& place,
                    const pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  const std::string_view value = attribute.value();
  if (value.empty() || IsParameter(value)) return;
  if (std::ranges::find(kKeyAttributes, name) != kKeyAttributes.end()) {
    if (!index.HasText(value)) index.problems().Add(place, name, fmt::format("no text '{}'", value));
    return;
  }
  if (name == "text") return index.content().fonts.CheckDrawable(value, place, name, index.problems());
  if (name == "style") {
    // One attribute can name several styles, and each is looked up separately.
    for (const std::string_view style : Words(value)) {
      if (!styles.contains(style)) index.problems().Add(place, name, fmt::format("no style '{}' in Styles.xml", style));
    }
    return;
  }
  if (name == "template") {
    if (!index.HasFile(fmt::format("templates/{}.xml", value))) {
      index.problems().Add(place, name, fmt::format("no template '{}'", value));
    }
    return;
  }

  // A picture is named "<atlas or texture folder>/<name>"; templates and other values may hold slashes too.
  const auto parts = Split(value, '/');
  // Only a sprite attribute must have this form. Elsewhere, a value with no slash or with several
  // is simply not a picture.
  if (parts.size() != 2) {
    if (name == "sprite") index.problems().Add(place, name, fmt::format("'{}' is not <atlas or folder>/<name>", value));
    return;
  }
  const Pictures& pictures = index.content().pictures;
  // The part before the slash decides. An atlas is tried before a texture folder, and once a
  // folder matches, a missing name is a problem under any attribute. If neither matches, only a
  // sprite attribute is reported.
  if (IsFolder(pictures.sprites, parts[0])) {
    if (!index.HasSprite(parts[0], parts[1])) {
      index.problems().Add(place, name, fmt::format("no sprite '{}' in the atlas {}", parts[1], parts[0]));
    }
  } else if (IsFolder(pictures.textures, parts[0])) {
    if (!index.HasTexture(parts[0], parts[1])) {
      index.problems().Add(place, name, fmt::format("no texture '{}' in {}", parts[1], parts[0]));
    }
  } else if (name == "sprite") {
    index.problems().Add(place, name, fmt::format("'{}' is in no atlas or texture folder", value));
  }
}

}  // namespace

void CheckTemplates(const ContentIndex& index) {
  const auto styles = StylesOf(index);
  for (const SourceFile& file : FilesIn(index.content().files, "templates/", ".xml")) {
    // Parsing with the real problem list is what reports faults in the XML itself, including those
    // of the style sheet that StylesOf ignores.
    const XmlFile xml(file, index.problems());
    for (const pugi::xml_node element : xml.Elements()) {
      for (const pugi::xml_attribute attribute : element.attributes()) {
        CheckAttribute(index, styles, xml.PlaceOf(element), attribute);
      }
    }
  }
}

}  // namespace Lumenfall
