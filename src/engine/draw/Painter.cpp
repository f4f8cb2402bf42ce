#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Node.h"

namespace Lumenfall {
namespace {

using Corner = Painter::Corner;

// An edge that runs exactly through a row of pixel centres may take that row or leave it, and a texture that is drawn
// into stands upside down, so it decides the other way than the screen. Lowering every edge by a fraction of a pixel
// decides them all alike; it is large enough to survive the coarsest rounding of positions that drivers do.
constexpr float kRowNudge = 3.0f / 64;
// An edge through a column of pixel centres decides as the rounding of its position goes, and a renderer that rounds
// half away from zero or to even does not decide alike for a copy moved by whole pixels. Moving every edge a little
// to the right keeps edges off those ties too.
constexpr float kColumnNudge = 3.0f / 64;
constexpr Vec2 kNudge{kColumnNudge, kRowNudge};

// Beyond any place a polygon reaches.
constexpr float kFar = 1e6f;

// Four corners cut by four edges leave eight at most.
struct Outline {
  std::array<Corner, 8> corners;
  size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
  std::span<const Corner> Span() const { return {corners.data(), count}; }
};

// Keeps what lies on the `side` (1 above, -1 below) of a line across one axis.
Outline CutAt(const Outline& outline, int axis, float limit, float side) {
  Outline kept;
  for (size_t i = 0; i < outline.count; ++i) {
    const Corner& from = outline.corners[i];
    const Corner& to = outline.corners[(i + 1) % outline.count];
    const float fromInside = (from.position[axis] - limit) * side;
    const float toInside = (to.position[axis] - limit) * side;
    if (fromInside >= 0) kept.Add(from);
    if (fromInside * toInside >= 0) continue;
    const float fraction = fromInside / (fromInside - toInside);
    kept.Add({Lerp(from.position, to.position, fraction), Lerp(from.share, to.share, fraction)});
  }
  return kept;
}

Outline CutTo(Outline outline, const Rect& clip) {
  if (clip.Empty()) return {};
  if (std::ranges::all_of(outline.Span(), [&clip](const Corner& corner) { return clip.Contains(corner.position); })) {
    return outline;
  }
  for (int axis = 0; axis < 2; ++axis)
    outline = CutAt(CutAt(outline, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
  return outline;
}

std::array<Rect, 4> Around(const Rect& hole, const Rect& clip) {
  return {Rect{clip.min, {clip.max.x, hole.min.y}}, Rect{{clip.min.x, hole.max.y}, clip.max},
          Rect{{clip.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
          Rect{{hole.max.x, hole.min.y}, {clip.max.x, hole.max.y}}};
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Where, in fractions of a quad along one axis, the picture's shares from `low` to `high` fall. The quad's shares may
// run backwards, for a mirrored picture.
std::pair<float, float> FractionsOf(float low, float high, float shareFrom, float shareTo) {
  if (shareTo == shareFrom) return {0, 1};
  const float a = (low - shareFrom) / (shareTo - shareFrom);
  const float b = (high - shareFrom) / (shareTo - shareFrom);
  return {std::max(0.0f, std::min(a, b)), std::min(1.0f, std::max(a, b))};
}

Rect FractionsOf(const Rect& shares, const Rect& quadShare) {
  const auto [left, right] = FractionsOf(shares.min.x, shares.max.x, quadShare.min.x, quadShare.max.x);
  const auto [bottom, top] = FractionsOf(shares.min.y, shares.max.y, quadShare.min.y, quadShare.max.y);
  return {{left, bottom}, {right, top}};
}

}  // namespace

void Painter::Paint(Node& root, const Transform& worldToPixels) {
  m_toPixels = worldToPixels;
  m_scene = root.LocalRect();
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_pieces.clear();
  root.UpdateLayout();
  CollectSeenNodes(root, m_seen, &m_toPixels);
  for (const auto& [node, view] : m_seen) {
    for (const Widget* widget : node->Widgets()) {
      if (view.tint.a > 0 && widget->Enabled()) widget->Draw(*this, view);
    }
  }
}

float Painter::DistanceToPixelRow(float worldY) const {
  const float row = m_toPixels({0, worldY}).y;
  return (std::round(row) - row) / m_toPixels.yAxis.y;
}

// What lies outside the picture's content is left out: it would not change a pixel.
void Painter::Quad(const View& view, const Patch& patch, const Rect& rect, const Rect& share, Color color) {
  const Rect kept = FractionsOf(patch.content, share);
  if (rect.Empty() || kept.Empty()) return;
  const auto at = [&](Vec2 f) { return Corner{rect.min + rect.Size() * f, share.min + (share.max - share.min) * f}; };
  const std::array corners{at(kept.min), at({kept.max.x, kept.min.y}), at(kept.max), at({kept.min.x, kept.max.y})};
  Polygon(view, patch, corners, color);
}

// The window keeps drawing within the scene, so polygons are not cut at its edges: a polygon that moves across them
// then stays the same polygon.
Rect Painter::LeftToTheWindow(Rect clip) const {
  if (clip.min.x <= m_scene.min.x) clip.min.x = -kFar;
  if (clip.min.y <= m_scene.min.y) clip.min.y = -kFar;
  if (clip.max.x >= m_scene.max.x) clip.max.x = kFar;
  if (clip.max.y >= m_scene.max.y) clip.max.y = kFar;
  return clip;
}

Rect Painter::SceneInPixels() const { return m_toPixels.Bounds(m_scene); }

void Painter::Polygon(const View& view, const Patch& patch, std::span<const Corner> corners, Color color) {
  color = color * view.tint;
  if (color.a <= 0) return;
  Outline outline;
  for (const Corner& corner : corners) outline.Add({view.toWorld(corner.position), corner.share});
  Rect bounds{outline.corners[0].position, outline.corners[0].position};
  for (const Corner& corner : outline.Span()) {
    bounds = {{std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)},
              {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)}};
  }
  if (bounds.Intersection(view.clip).Empty()) return;
  const Rect clip = LeftToTheWindow(view.clip);
  if (view.hole.Empty()) return Emit(patch, CutTo(outline, clip).Span(), outline.Span(), color);
  for (const Rect& part : Around(view.hole, clip)) {
    Emit(patch, CutTo(outline, part.Intersection(clip)).Span(), outline.Span(), color);
  }
}

Painter::Vertex Painter::ToVertex(const Patch& patch, const Corner& corner, Color color) const {
  return {m_toPixels(corner.position) + kNudge,
          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
          patch.uv.min + patch.uv.Size() * corner.share};
}

void Painter::Emit(const Patch& patch, std::span<const Corner> corners, std::span<const Corner> shape, Color color) {
  if (corners.size() < 3) return;
  const bool opaque = patch.opaque && color.a >= 1;
  if (m_batches.empty() || m_batches.back().texture != patch.texture || m_batches.back().opaque != opaque) {
    m_batches.push_back({patch.texture, opaque, m_vertices.size(), m_indices.size(), 0, 0});
  }
  Batch& batch = m_batches.back();
  const auto first = static_cast<int>(batch.vertexCount);
  Piece& piece = m_pieces.emplace_back();
  piece = {m_batches.size() - 1, m_vertices.size(), corners.size(), m_indices.size(), 0, {}, 0};
  if (shape.size() <= piece.shape.size()) {
    piece.shapeCorners = shape.size();
    for (size_t i = 0; i < shape.size(); ++i) piece.shape[i] = ToVertex(patch, shape[i], color);
  }
  for (const Corner& corner : corners) m_vertices.push_back(ToVertex(patch, corner, color));
  for (int i = 2; i < std::ssize(corners); ++i) {
    for (const int index : {first, first + i - 1, first + i}) m_indices.push_back(index);
  }
  batch.vertexCount += corners.size();
  batch.indexCount = m_indices.size() - batch.firstIndex;
  piece.indexCount = m_indices.size() - piece.firstIndex;
}

}  // namespace Lumenfall
