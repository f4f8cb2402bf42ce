/*
 * Reads template files into trees of elements and expands them into plain ones for the builder.
 * Source parses a file once and keeps it; Instance copies it, so the kept tree stays as it was
 * read. Expand then works from the root down: it applies styles, replaces a piece or an include by
 * its content until none is left at that spot, settles conditions and repeats among the children,
 * and goes on into them. Elements and attributes carry an origin along, so that errors can name a
 * file and line.
 */
#include "engine/templates/TemplateSources.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/File.h"
#include "engine/core/Strings.h"
#include "engine/templates/AssetLibrary.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kPieceFolder = "Shared/";
constexpr std::string_view kStyleSheet = "Styles";
// Expand counts levels of children as well as inclusions, so deep plain nesting uses this up too.
constexpr int kDeepestNesting = 64;
constexpr int kMostRepeats = 1000;

// Finds the lines of offsets that are asked for in rising order.
class LineCounter {
 public:
  LineCounter(std::string_view name, std::string_view text) : m_origin{name, 1}, m_text(text) {}

  Origin At(ptrdiff_t offset) {
    // Counting goes on from the last offset and never back, so a smaller offset gets the line
    // reached before. An offset past the end stops at the end of the text.
    for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset) m_origin.line += m_text[m_offset] == '\n';
    return m_origin;
  }

 private:
  Origin m_origin;
  std::string_view m_text;
  ptrdiff_t m_offset = 0;
};

// `size` and `inset` are split up here, so that one side of them can be overridden later.
void AddAttribute(Element& element, std::string_view name, std::string_view value) {
  static const std::map<std::string_view, std::vector<std::string>> kShorthands{
      {"size", {"width", "height"}}, {"inset", {"left", "top", "right", "bottom"}}};
  const auto shorthand = kShorthands.find(name);
  if (shorthand == kShorthands.end()) {
    // An earlier value of the same name is dropped, so the later one in a tag wins: inset="10"
    // left="0" ends with left 0, the other order with left 10.
    element.Take(name);
    element.attributes.push_back({std::string(name), std::string(value), element.origin});
    return;
  }
  const auto words = Words(value);
  const auto& sides = shorthand->second;
  // The number of words has to divide the number of sides, so an inset takes 1, 2 or 4.
  if (words.empty() || sides.size() % words.size() != 0) {
    element.origin.Fail(fmt::format("{}=\"{}\": expected up to {} numbers", name, value, sides.size()));
  }
  // Words are used in turn: inset="10 20" gives left 10, top 20, right 10 and bottom 20.
  for (size_t i = 0; i < sides.size(); ++i) AddAttribute(element, sides[i], words[i % words.size()]);
}

Element Convert(const pugi::xml_node& xml, LineCounter& lines) {
  // The origin is set first because AddAttribute copies it to the attributes. Parents come before
  // children, which gives the line counter its rising offsets.
  Element element{xml.name(), xml.name(), {}, {}, lines.At(xml.offset_debug())};
  // By default pugixml drops comments and blank text, so what arrives here and is no element is
  // real text.
  if (xml.type() != pugi::node_element) element.origin.Fail("text stands outside any tag");
  for (const auto& attribute : xml.attributes()) AddAttribute(element, attribute.name(), attribute.value());
  for (const auto& child : xml.children()) element.children.push_back(Convert(child, lines));
  return element;
}

Element Parse(std::string_view name, const std::string& text) {
  LineCounter lines(name, text);
  pugi::xml_document document;
  // load_buffer parses a copy, which leaves `text` whole for counting lines.
  const auto result = document.load_buffer(text.data(), text.size());
  if (!result) lines.At(result.offset).Fail(result.description());
  return Convert(document.document_element(), lines);
}

// Replaces $name throughout. An attribute that is nothing but an empty parameter is left out.
void Substitute(Element& element, const Attribute& parameter) {
  const std::string token = "$" + parameter.name;
  if (parameter.value.empty()) {
    // An "if" is kept even when empty, since Repeated reads the empty value as false; without the
    // attribute the element would always appear.
    std::erase_if(element.attributes, [&](const Attribute& a) { return a.value == token && a.name != "if"; });
  }
  for (Attribute& attribute : element.attributes) {
    std::string& value = attribute.value;
    for (size_t at = 0; (at = value.find(token, at)) != std::string::npos;) {
      // Keeps $i from matching inside $icon. At the end of the string the index equals size(),
      // where std::string yields a null character.
      const bool wholeWord = !std::isalnum(static_cast<unsigned char>(value[at + token.size()]));
      if (wholeWord) {
        value.replace(at, token.size(), parameter.value);
        // Errors in the value then point to where the parameter was given.
        attribute.origin = parameter.origin;
      }
      // Goes on behind the inserted text, so a value that contains its own token is not replaced
      // again.
      at += wholeWord ? parameter.value.size() : token.size();
    }
  }
  for (Element& child : element.children) Substitute(child, parameter);
}

// Puts the children in place of the first "Children" element, looking through one level before
// going deeper. Returns false with `children` untouched if there is none.
bool InsertChildren(Element& element, std::vector<Element>& children) {
  const auto place = std::ranges::find(element.children, "Children", &Element::tag);
  if (place == element.children.end()) {
    return std::ranges::any_of(element.children, [&](Element& child) { return InsertChildren(child, children); });
  }
  element.children.insert(element.children.erase(place), std::move_iterator(children.begin()),
                          std::move_iterator(children.end()));
  return true;
}

// The piece or template `source`, as it stands where `use` names it.
Element Instance(const Element& source, Element use) {
  const bool isPiece = source.tag == "Piece";
  if (isPiece && source.children.size() != 1) source.origin.Fail("a Piece holds exactly one element");
  Element body = isPiece ? source.children.front() : source;
  for (size_t i = 0; isPiece && i < source.attributes.size(); ++i) {
    // A piece's attributes are its parameters and their defaults. With label="OK" on the piece, a
    // use with label="No" turns $label into "No", and the attribute is taken from the use so that
    // it does not land on the body as well. This precedes InsertChildren, so the children passed
    // in keep their own $ names.
    Substitute(body, use.Take(source.attributes[i].name).value_or(source.attributes[i]));
  }
  if (!InsertChildren(body, use.children)) std::ranges::move(use.children, std::back_inserter(body.children));
  for (Attribute& attribute : use.attributes) {
    const auto own = body.Take(attribute.name);
    // These two add up where other attributes override. The use's words come first, so its field
    // is the one that can name the node.
    if (own && (own->name == "behaviour" || own->name == "field")) attribute.value += " " + own->value;
    body.attributes.push_back(std::move(attribute));
  }
  body.fallbackName = use.fallbackName;
  body.origin = use.origin;
  return body;
}

std::vector<Element> Repeated(std::vector<Element> elements) {
  std::vector<Element> all;
  for (Element& element : elements) {
    const auto condition = element.Take("if");
    const auto veto = element.Take("unless");
    // Any text counts as true, even "0" or "false".
    if ((condition && condition->value.empty()) || (veto && !veto->value.empty())) continue;
    const auto repeat = element.Take("repeat");
    if (!repeat) {
      all.push_back(std::move(element));
      continue;
    }
    // What is not a number becomes -1 and fails below, while 0 is allowed and leaves the element
    // out.
    const int count = ParseNumber<int>(repeat->value).value_or(-1);
    if (count < 0 || count > kMostRepeats) repeat->origin.Fail("repeat=\"" + repeat->value + "\": expected a count");
    for (int i = 0; i < count; ++i) {
      all.push_back(element);
      // repeat="2" makes copies with $i as 0 and 1, and $n as 1 and 2.
      Substitute(all.back(), {"i", std::to_string(i), element.origin});
      Substitute(all.back(), {"n", std::to_string(i + 1), element.origin});
    }
  }
  return all;
}

// Without a scene's extension.
std::string LastName(std::string_view path) {
  // "Popup/TipUIForm" gives "TipUIForm"; without a slash, npos + 1 wraps to 0 and the path is kept
  // whole.
  const std::string_view last = path.substr(path.rfind('/') + 1);
  return std::string(last.substr(0, last.find('.')));
}

}  // namespace

void Origin::Fail(std::string_view reason) const {
  const std::string place = line > 0 ? fmt::format(":{}", line) : "";
  // A scene goes by its asset path, which has an extension; a template by a short name, which has none.
  const std::string file =
      name.find('.') == std::string_view::npos ? fmt::format("content/templates/{}.xml", name) : std::string(name);
  throw std::runtime_error(fmt::format("{}{}: {}", file, place, reason));
}

const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// Removing what is handled leaves in the element just the attributes still to be dealt with.
std::optional<Attribute> Element::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  Attribute taken = std::move(*found);
  attributes.erase(found);
  return taken;
}

Element TemplateSources::Expanded(std::string_view name) {
  const Element* source = Source(name);
  if (!source) Origin{name}.Fail("there is no such template");
  // An empty use stands in for the one that is absent here: a piece gets its defaults, and the
  // root is named after the template.
  Element root = Instance(*source, {"", LastName(name), {}, {}, source->origin});
  Expand(root, 0);
  return root;
}

const Element* TemplateSources::Source(std::string_view name) {
  auto entry = m_files.find(name);
  if (entry == m_files.end()) entry = m_files.emplace(name, std::nullopt).first;
  // A file that failed to parse is read again, so that it fails the same way.
  if (!entry->second && !m_missing.contains(name)) {
    // The map's own key is passed on, so the names in origins do not hang on the caller's string.
    const auto text = ReadFile(m_assets.FileOf(m_assets.SourceOf(entry->first)));
    if (text) {
      entry->second = Parse(entry->first, *text);
    } else {
      // Expand looks up each tag as a piece, and most lookups of this kind can find nothing;
      // remembering that saves reading the disk again.
      m_missing.emplace(name);
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

void TemplateSources::Expand(Element& element, int depth) {
  if (depth > kDeepestNesting) element.origin.Fail("<" + element.tag + "> includes itself");
  // Styles come before the piece is filled in, so that they can supply its parameters too.
  ApplyStyles(element);
  const Element* source = Source(std::string(kPieceFolder) + element.tag);
  if (element.tag == "Include") {
    const auto included = element.Take("template");
    source = included ? Source(included->value) : nullptr;
    if (!source) element.origin.Fail("there is no template \"" + (included ? included->value : "") + "\" to include");
    // An include not yet named by an enclosing use takes the last part of its template's name.
    if (element.fallbackName == element.tag) element.fallbackName = LastName(included->value);
  }
  if (source) {
    element = Instance(*source, std::move(element));
    // The content may itself be a piece, an include or styled, so the same spot is expanded again.
    return Expand(element, depth + 1);
  }
  // Waits until the element is no longer a use, so that conditions and counts in a piece see their
  // parameters filled in.
  element.children = Repeated(std::move(element.children));
  for (Element& child : element.children) Expand(child, depth + 1);
}

// What the element says itself wins, then the style named last.
void TemplateSources::ApplyStyles(Element& element) {
  const auto styles = element.Take("style");
  if (!styles) return;
  const Element* sheet = Source(kStyleSheet);
  auto names = Words(styles->value);
  // Attributes are added just where they are lacking, so with style="a b" going through b first
  // lets it win over a.
  std::ranges::reverse(names);
  for (const std::string_view name : names) {
    const Element* style = nullptr;
    for (size_t i = 0; sheet && i < sheet->children.size(); ++i) {
      const Attribute* own = sheet->children[i].Find("name");
      // The search does not stop at a match, so of two styles with one name the later in the sheet
      // counts.
      if (own && own->value == name) style = &sheet->children[i];
    }
    if (!style) styles->origin.Fail(fmt::format("there is no style \"{}\"", name));
    for (const Attribute& attribute : style->attributes) {
      if (attribute.name != "name" && !element.Find(attribute.name)) {
        element.attributes.push_back({attribute.name, attribute.value, styles->origin});
      }
    }
  }
}

}  // namespace Lumenfall
