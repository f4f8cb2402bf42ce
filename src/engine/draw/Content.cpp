/*
 * Scans a picture for pixels whose alpha is not 0 and returns the box around them.
 */
#include "engine/draw/Content.h"

#include <algorithm>

namespace Lumenfall {

Rect ContentOf(const Bitmap& bitmap) {
  // Starts inside out, so the first pixel found sets all four sides, and a clear picture leaves
  // right at or below left.
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* row = &bitmap.pixels[size_t(y) * bitmap.width * 4];
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  // Filtering reads one pixel further out at most.
  const float width = static_cast<float>(bitmap.width);
  const float height = static_cast<float>(bitmap.height);
  // Rows count downwards but shares upwards: in a 10 by 10 picture, the top left pixel alone gives
  // (0, 0.8) to (0.2, 1).
  return {{std::max(0.0f, (left - 1) / width), std::max(0.0f, 1 - (bottom + 1) / height)},
          {std::min(1.0f, (right + 1) / width), std::min(1.0f, 1 - (top - 1) / height)}};
}

}  // namespace Lumenfall
