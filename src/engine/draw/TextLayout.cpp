/*
 * Turns tagged text into coloured glyphs, breaks them into lines and tries smaller font sizes
 * until the result fits. Glyphs and advances are read once, since advances are per unit of font
 * size; each try only runs BreakLines again, which rewrites the lines and the x positions.
 */
#include "engine/draw/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/draw/Fonts.h"

namespace Lumenfall {
namespace {

constexpr float kSmallestShare = 0.64f;
constexpr float kShrinkStep = 0.04f;
constexpr float kSlack = 0.5f;

// Takes a colour tag off the front of the text if one stands there. Anything else in angle brackets is plain text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  // A closing tag with no colour open is not taken, so it shows as plain characters.
  if (text.starts_with(kClose) && !colors.empty()) {
    colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  if (value.size() > 2 && (value.front() == '\'' || value.front() == '"')) value = value.substr(1, value.size() - 2);
  const auto color = Color::Parse(value);
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<TextLayout::Glyph> ReadGlyphs(std::string_view text) {
  std::vector<TextLayout::Glyph> glyphs;
  glyphs.reserve(text.size());
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors)) continue;
    // The innermost open colour wins. With none open the glyph carries no colour.
    glyphs.push_back({TakeCharacter(text), 0, colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return glyphs;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstChinese = 0x2e80;
  constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』】”’…—%,.!?:;)";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(+";
  // A run of spaces stays with the word before it, so the only break is after its last space.
  if (before == ' ') return after != ' ';
  return (before >= kFirstChinese || after >= kFirstChinese) && kNeverFirst.find(after) == std::u32string_view::npos &&
         kNeverLast.find(before) == std::u32string_view::npos;
}

// False when a word had to be cut.
bool BreakLines(TextLayout& layout, const std::vector<float>& advances, float width) {
  auto& glyphs = layout.glyphs;
  bool wordsWhole = true;
  layout.lines.clear();
  for (size_t begin = 0; begin < glyphs.size();) {
    size_t end = begin;
    size_t lastBreak = begin;
    for (float x = 0; end < glyphs.size() && glyphs[end].character != '\n'; ++end) {
      if (end > begin && MayBreakBetween(glyphs[end - 1].character, glyphs[end].character)) lastBreak = end;
      glyphs[end].x = x;
      x += advances[end] * layout.fontSize;
      // The first glyph of a line stays even when it is too wide, so every line takes at least one
      // and the outer loop ends. Spaces may hang over the edge, as they are trimmed below.
      if (x <= width || end == begin || glyphs[end].character == ' ') continue;
      wordsWhole &= lastBreak > begin;
      // Say each glyph takes 10 and the width is 45. In "ab cdef" the d ends at 50, so the line
      // goes back to the break before c; trimming the space leaves "ab" with a width of 20. With
      // no break to go back to, the word is cut before the glyph that went over.
      if (lastBreak > begin) end = lastBreak;
      break;
    }
    // Worked out before the trimming, so the next line does not begin with the trimmed spaces. A
    // newline belongs to no line, and one at the very end of the text adds no empty line.
    const size_t next = end < glyphs.size() && glyphs[end].character == '\n' ? end + 1 : end;
    while (end > begin && glyphs[end - 1].character == ' ') --end;
    layout.lines.push_back({begin, end, end > begin ? glyphs[end - 1].x + advances[end - 1] * layout.fontSize : 0});
    begin = next;
  }
  return wordsWhole;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts) {
  constexpr float kNoLimit = 1e9f;
  TextLayout layout;
  layout.glyphs = ReadGlyphs(text);
  std::vector<float> advances;
  for (const Glyph& glyph : layout.glyphs) {
    advances.push_back(glyph.character < ' ' ? 0 : fonts.Advance(style.typeface, glyph.character));
  }

  for (float share = 1;; share -= kShrinkStep) {
    layout.fontSize = style.size * share;
    const bool wordsWhole = BreakLines(layout, advances, style.wrap ? box.x + kSlack : kNoLimit);
    layout.size = {0, layout.lines.size() * style.lineHeight * layout.fontSize};
    for (const Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    // The leading above the first line and below the last may stick out.
    const float inkHeight = layout.size.y - (style.lineHeight - 1) * layout.fontSize;
    // A cut word counts as overflow even when everything is inside the box, so a smaller size is
    // tried before a cut is accepted.
    layout.overflows = !wordsWhole || layout.size.x > box.x + kSlack || inkHeight > box.y + kSlack;
    // The half step absorbs rounding in share. At 0.68 the test sees 0.66 and goes on; at 0.64 it
    // sees 0.62 and stops, so 0.64 is the last try and is returned even if it overflows.
    if (!layout.overflows || !style.shrink || share - kShrinkStep / 2 < kSmallestShare) return layout;
  }
}

}  // namespace Lumenfall
