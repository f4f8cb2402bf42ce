#include "engine/draw/Painter.h"

#include <array>
#include <cmath>

#include "engine/scene/Node.h"

namespace Lumenfall {
namespace {

using Corner = Painter::Corner;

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

}  // namespace

void Painter::Paint(Node& root, const Transform& worldToPixels) {
  m_toPixels = worldToPixels;
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  root.UpdateLayout();
  CollectSeenNodes(root, m_seen);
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

void Painter::Quad(const View& view, const Patch& patch, const Rect& rect, const Rect& share, Color color) {
  if (rect.Empty()) return;
  const std::array corners{Corner{rect.min, share.min}, Corner{{rect.max.x, rect.min.y}, {share.max.x, share.min.y}},
                           Corner{rect.max, share.max}, Corner{{rect.min.x, rect.max.y}, {share.min.x, share.max.y}}};
  Polygon(view, patch, corners, color);
}

void Painter::Polygon(const View& view, const Patch& patch, std::span<const Corner> corners, Color color) {
  color = color * view.tint;
  if (color.a <= 0) return;
  Outline outline;
  for (const Corner& corner : corners) outline.Add({view.toWorld(corner.position), corner.share});
  if (view.hole.Empty()) return Emit(patch, CutTo(outline, view.clip).Span(), color);
  for (const Rect& part : Around(view.hole, view.clip)) {
    Emit(patch, CutTo(outline, part.Intersection(view.clip)).Span(), color);
  }
}

void Painter::Emit(const Patch& patch, std::span<const Corner> corners, Color color) {
  if (corners.size() < 3) return;
  const bool opaque = patch.opaque && color.a >= 1;
  if (m_batches.empty() || m_batches.back().texture != patch.texture || m_batches.back().opaque != opaque) {
    m_batches.push_back({patch.texture, opaque, m_vertices.size(), m_indices.size(), 0, 0});
  }
  Batch& batch = m_batches.back();
  const auto first = static_cast<int>(batch.vertexCount);
  Vertex vertex{{}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, {}};
  for (const Corner& corner : corners) {
    vertex.position = m_toPixels(corner.position);
    vertex.uv = patch.uv.min + patch.uv.Size() * corner.share;
    m_vertices.push_back(vertex);
  }
  for (int i = 2; i < std::ssize(corners); ++i) {
    for (const int index : {first, first + i - 1, first + i}) m_indices.push_back(index);
  }
  batch.vertexCount += corners.size();
  batch.indexCount = m_indices.size() - batch.firstIndex;
}

}  // namespace Lumenfall
