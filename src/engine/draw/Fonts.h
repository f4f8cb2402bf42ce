#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/TextLayout.h"

namespace Lumenfall {

// Rows of RGBA bytes from the top, alpha not multiplied in.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// A character as it is to be drawn, in pixels.
struct GlyphKey {
  Typeface typeface;
  char32_t character;
  int size;
  // Above 0 it asks for a stroke this far either side of the contour, in place of the letter.
  int outline;
};

struct GlyphBitmap {
  Bitmap bitmap;
  // From the pen on the baseline to the bitmap's top left corner, y upwards.
  Vec2 corner;
};

// The two typefaces, each falling back on the Chinese font. Files are opened when first needed.
class Fonts {
 public:
  explicit Fonts(std::string folder);
  ~Fonts();

  // In font sizes.
  float Advance(Typeface typeface, char32_t character);
  GlyphBitmap Render(const GlyphKey& key);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Lumenfall
