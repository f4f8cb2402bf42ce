#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

namespace Lumenfall {

// A block of whole pixels, from its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Area() const { return width * height; }
  bool Overlaps(const PixelRect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  PixelRect Union(const PixelRect& other) const;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Finds where a frame differs from the one before it, so that only those pixels are drawn again. A pixel's colour
// depends only on the pieces that cover it, in their order; so wherever no piece came, went or changed, the old pixel
// stands. Textures must not change under a piece that stays: a texture with new contents needs a new id.
class Damage {
 public:
  // The blocks of `area` to draw again for the frame that `painter` holds: the whole area for the first frame and
  // after a change of size.
  const std::vector<PixelRect>& Update(const Painter& painter, PixelSize area);

  // Where each piece of the last frame lies, in the painter's order.
  const std::vector<PixelRect>& Boxes() const { return m_boxes; }
  bool Whole() const { return m_whole; }

 private:
  struct Seen {
    int texture;
    bool opaque;
    uint64_t hash;
    size_t firstVertex;
    size_t vertexCount;
  };

  void Describe(const Painter& painter, PixelSize area);
  bool Same(const Seen& before, const Seen& now) const;
  void Add(const PixelRect& box);

  bool m_known = false;
  bool m_whole = false;
  PixelSize m_area;
  std::vector<Seen> m_before, m_now;
  std::vector<Painter::Vertex> m_verticesBefore, m_vertices;
  std::vector<PixelRect> m_boxesBefore, m_boxes;
  std::vector<PixelRect> m_damage;
};

}  // namespace Lumenfall
