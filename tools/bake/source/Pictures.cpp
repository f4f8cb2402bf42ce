/*
 * Turns the SVG sources under art/ into documents that stand alone, for the atlases and the loose
 * textures. Composer first takes the drawings apart into attributes, opening tag and children,
 * since one may build on another and use definitions shared by its folders. It then joins the
 * pieces for each picture and checks size and border. A picture that fails in this second step is
 * reported and left out, while the others go on.
 */
#include "bake/source/Pictures.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "bake/source/XmlFile.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kSharedDefinitions = "defs.svg";
// Also what ends a chain of bases that leads back to itself: eight bases in a row pass, and a
// ninth is refused.
constexpr int kMaxBaseDepth = 8;
constexpr int kMaxSide = 4096;

// One SVG file, taken apart so that it can be joined with others.
struct Drawing {
  std::string Attribute(std::string_view name) const {
    const auto found = attributes.find(name);
    // Callers cannot tell a missing attribute from an empty one.
    return found == attributes.end() ? "" : found->second;
  }

  Place place;
  std::map<std::string, std::string, std::less<>> attributes;
  std::string openingTag;
  std::string children;
};

Drawing TakeApart(const XmlFile& xml, Problems& problems) {
  for (const pugi::xml_node element : xml.Elements()) {
    const std::string_view tag = element.name();
    if (tag == "text") problems.Add(xml.PlaceOf(element), "no <text> in a picture: every language shares it");
    if (tag == "image") problems.Add(xml.PlaceOf(element), "no <image> in a picture: art is drawn in vectors");
  }
  Drawing drawing{xml.PlaceOf(xml.Root()), {}, {}, {}};
  for (const pugi::xml_attribute attribute : xml.Root().attributes()) {
    drawing.attributes[attribute.name()] = attribute.value();
  }
  std::ostringstream stream;
  // An empty root must still be printed as two tags, or the cuts below would find no closing one.
  xml.Root().print(stream, "", pugi::format_raw | pugi::format_no_empty_element_tags);
  // Printed afresh, so that the first '>' ends the root's opening tag and the last '<' begins its closing one.
  const std::string text = std::move(stream).str();
  drawing.openingTag = text.substr(0, text.find('>') + 1);
  // For "<svg><g></g></svg>" the opening tag takes 5 characters and the last '<' is at 12, which
  // leaves the 7 of "<g></g>".
  drawing.children = text.substr(drawing.openingTag.size(), text.rfind('<') - drawing.openingTag.size());
  return drawing;
}

class Composer {
 public:
  Composer(const SourceFiles& files, Problems& problems) : m_files(files), m_problems(problems) {
    // All of art/ is read before anything is composed, because a base may come later in the order
    // or lie in another folder.
    for (const SourceFile& file : FilesIn(files, "art/", ".svg")) {
      const XmlFile xml(file, problems);
      if (xml.Root()) m_drawings.emplace(file.path, TakeApart(xml, problems));
    }
  }

  std::map<std::string, Picture, std::less<>> ComposeAll(std::string_view folder) {
    std::map<std::string, Picture, std::less<>> pictures;
    for (const SourceFile& file : FilesIn(m_files, folder, ".svg")) {
      const auto found = m_drawings.find(file.path);
      if (found == m_drawings.end() || std::filesystem::path(file.path).filename() == kSharedDefinitions) continue;
      // Under "art/atlas/", "hud/coin" passes, while "coin" and "ui/hud/coin" are reported.
      // WriteAtlasLists relies on both parts being there.
      if (Split(file.name, '/').size() != 2) {
        m_problems.Add({file.path}, fmt::format("a picture belongs in a folder directly under {}", folder));
      } else if (auto picture = Compose(found->second)) {
        pictures.emplace(file.name, std::move(*picture));
      }
    }
    return pictures;
  }

 private:
  std::optional<Picture> Compose(const Drawing& drawing) {
    // The steps below report problems without returning them, so a grown count is how a failure is
    // noticed.
    const std::size_t problemsBefore = m_problems.Lines().size();
    Picture picture{drawing.place.file,
                    drawing.openingTag + WithBases(drawing, 0) + SharedDefinitions(drawing) + "</svg>",
                    Side(drawing, "width"), Side(drawing, "height")};
    // Needs the width and height already set, as the margins are measured against them.
    ReadBorder(drawing, picture);
    if (m_problems.Lines().size() > problemsBefore) return std::nullopt;
    return picture;
  }

  // Every drawing calls its own base "base", so along a chain each gets a number.
  std::string WithBases(const Drawing& drawing, int depth) {
    const std::string base = drawing.Attribute("data-base");
    if (base.empty()) return drawing.children;
    // The base is named relative to the drawing's own folder. Normalising turns
    // "art/atlas/hud/../common/frame.svg" into "art/atlas/common/frame.svg", the form of the keys
    // in m_drawings.
    const auto file = std::filesystem::path(drawing.place.file).parent_path() / (base + ".svg");
    const auto found = m_drawings.find(file.lexically_normal().generic_string());
    if (found == m_drawings.end() || depth == kMaxBaseDepth) {
      const auto reason = found == m_drawings.end() ? "is not a drawing" : "is built on itself";
      m_problems.Add(drawing.place, "data-base", fmt::format("'{}' {}", base, reason));
      return {};
    }
    constexpr std::string_view kReference = "\"#base\"";
    // A copy, since the same drawing may serve other pictures at another depth.
    std::string children = drawing.children;
    for (auto at = children.find(kReference); at != std::string::npos; at = children.find(kReference, at + 1)) {
      // If A is built on B and B on C, A's references become "#base0" and B's become "#base1", so
      // each finds its own base in the joined document.
      children.replace(at, kReference.size(), fmt::format("\"#base{}\"", depth));
    }
    return fmt::format("{}<defs><g id=\"base{}\">{}</g></defs>", children, depth, WithBases(found->second, depth + 1));
  }

  // Nearest folder first, and after the drawing itself: the first definition of an id wins.
  std::string SharedDefinitions(const Drawing& drawing) const {
    std::string definitions;
    // For art/atlas/hud/coin.svg this looks in art/atlas/hud, art/atlas and art, then stops at the
    // empty path.
    for (auto folder = std::filesystem::path(drawing.place.file).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      const auto found = m_drawings.find((folder / kSharedDefinitions).generic_string());
      if (found != m_drawings.end()) definitions += "<defs>" + found->second.children + "</defs>";
    }
    return definitions;
  }

  int Side(const Drawing& drawing, std::string_view name) {
    const std::string text = drawing.Attribute(name);
    // Text that gives no number becomes 0, which the range check refuses with the same message.
    const int side = ParseNumber<int>(text).value_or(0);
    if (side < 1 || side > kMaxSide) {
      m_problems.Add(drawing.place, name, fmt::format("'{}' is not a whole number from 1 to {}", text, kMaxSide));
    }
    // A refused side is returned all the same; Compose drops the picture because a problem was
    // added.
    return side;
  }

  void ReadBorder(const Drawing& drawing, Picture& picture) {
    const std::string text = drawing.Attribute("data-border");
    if (text.empty()) return;
    const auto words = Words(text);
    bool sound = words.size() == picture.border.size();
    // `sound` is tested first, so a wrong number of words never indexes past the four margins.
    for (std::size_t i = 0; sound && i < words.size(); ++i) {
      picture.border[i] = ParseNumber<int>(words[i]).value_or(-1);
      sound = picture.border[i] >= 0 && picture.border[i] <= kMaxSide;
    }
    const auto [left, top, right, bottom] = picture.border;
    // Opposite margins may meet but not overlap: a width of 32 takes 16 and 16, but not 16 and 17.
    if (!sound || left + right > picture.width || top + bottom > picture.height) {
      m_problems.Add(drawing.place, "data-border", fmt::format("'{}' is not four margins that fit the picture", text));
    }
  }

  const SourceFiles& m_files;
  Problems& m_problems;
  std::map<std::string, Drawing> m_drawings;
};

}  // namespace

Pictures ReadPictures(const SourceFiles& files, Problems& problems) {
  Composer composer(files, problems);
  // One composer serves both folders, so the drawings are taken apart once and either folder can
  // use bases from the other.
  return {composer.ComposeAll("art/atlas/"), composer.ComposeAll("art/textures/")};
}

}  // namespace Lumenfall
