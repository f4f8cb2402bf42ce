#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Fonts.h"
#include "engine/draw/SceneWalk.h"
#include "engine/draw/Sprite.h"

namespace Lumenfall {

// A picture's place in a texture.
struct Patch {
  int texture = 0;
  // `min` is the picture's bottom left corner, `max` its top right one.
  Rect uv;
  bool opaque = false;
  // For a glyph: where it lies from the pen, in pixels.
  Rect box;
  // In the picture's shares, as in Painter::Corner. Outside it the picture is so wholly clear that drawing it would
  // leave every pixel as it was, filtering included.
  Rect content{{0, 0}, {1, 1}};
};

enum class Density { Half, Single, Double };
enum class Finish { Plain, Grey, White };

// Puts pictures and glyphs into textures when they are first asked for.
class PatchSource {
 public:
  virtual ~PatchSource() = default;
  virtual const Patch& Solid() = 0;
  virtual const Patch& OfSprite(const Sprite& sprite, Density density, Finish finish) = 0;
  virtual const Patch& OfGlyph(const GlyphKey& key) = 0;
};

// Turns a scene into triangles in pixel coordinates, in as few batches as their textures allow. Masks cut the
// triangles themselves, so they do not break a batch.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    uint8_t rgba[4];
    Vec2 uv;
  };
  struct Batch {
    int texture;
    bool opaque;
    // Its indices count from its first vertex.
    size_t firstVertex;
    size_t firstIndex;
    size_t vertexCount;
    size_t indexCount;
  };
  // One polygon as emitted, within its batch; its indices count from the batch's first vertex, as the batch's do.
  struct Piece {
    size_t batch;
    size_t firstVertex;
    size_t vertexCount;
    size_t firstIndex;
    size_t indexCount;
    // The polygon before a clip cut it, in pixels: what a piece that only moved keeps.
    std::array<Vertex, 4> shape;
    size_t shapeCorners;
  };
  // A corner in the node's coordinates, and the point of the picture there, from (0, 0) at its bottom left to (1, 1).
  struct Corner {
    Vec2 position;
    Vec2 share;
  };

  explicit Painter(PatchSource& patches) : m_patches(patches) {}

  void Paint(Node& root, const Transform& worldToPixels);

  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<int>& Indices() const { return m_indices; }
  const std::vector<Batch>& Batches() const { return m_batches; }
  // In drawing order.
  const std::vector<Piece>& Pieces() const { return m_pieces; }
  // Polygons may reach past the scene; the window draws only within it.
  Rect SceneInPixels() const;

  // --- For widgets ---

  PatchSource& Patches() const { return m_patches; }
  float PixelsPerUnit() const { return m_toPixels.xAxis.x; }
  // How far a world height is from the nearest line between two rows of pixels.
  float DistanceToPixelRow(float worldY) const;

  void Quad(const View& view, const Patch& patch, const Rect& rect, const Rect& share, Color color);
  // Convex, with four corners at most.
  void Polygon(const View& view, const Patch& patch, std::span<const Corner> corners, Color color);

 private:
  Rect LeftToTheWindow(Rect clip) const;
  Vertex ToVertex(const Patch& patch, const Corner& corner, Color color) const;
  void Emit(const Patch& patch, std::span<const Corner> corners, std::span<const Corner> shape, Color color);

  PatchSource& m_patches;
  Transform m_toPixels;
  Rect m_scene;
  std::vector<SeenNode> m_seen;
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  std::vector<Piece> m_pieces;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

}  // namespace Lumenfall
