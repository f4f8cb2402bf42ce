#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Lumenfall {

class Fonts;

enum class Typeface { Body, Title };

struct TextStyle {
  Typeface typeface = Typeface::Body;
  float size = 28;
  // From one line to the next, in font sizes.
  float lineHeight = 1.25f;
  bool wrap = true;
  bool shrink = true;
};

// Text broken into lines, in design units, so it is the same at every window size.
struct TextLayout {
  struct Glyph {
    char32_t character;
    // From the beginning of its line.
    float x;
    std::optional<Color> color;
  };
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  // Breaks between words and between Chinese characters, and takes the largest size at which the text fits the box.
  static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts);

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size;
  bool overflows = false;
};

}  // namespace Lumenfall
