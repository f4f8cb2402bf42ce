#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lumenfall {
namespace {

// How far apart in the two frames' orders a piece may be found again. A piece further away counts as gone and come.
constexpr size_t kLookAhead = 48;
// More blocks cost more draw calls than the pixels they spare.
constexpr size_t kMostBlocks = 4;
// Two blocks become one when that adds no more than this many pixels.
constexpr int kMergeSlack = 64 * 64;

uint64_t HashOf(const Painter::Vertex* vertices, size_t count) {
  uint64_t hash = 1469598103934665603ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
  for (size_t i = 0; i < count * sizeof(Painter::Vertex); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

int Waste(const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
  if (Area() <= 0) return other;
  if (other.Area() <= 0) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

void Damage::Describe(const Painter& painter, PixelSize area) {
  std::swap(m_before, m_now);
  std::swap(m_verticesBefore, m_vertices);
  std::swap(m_boxesBefore, m_boxes);
  m_now.clear();
  m_boxes.clear();
  m_vertices = painter.Vertices();
  for (const Painter::Piece& piece : painter.Pieces()) {
    const Painter::Batch& batch = painter.Batches()[piece.batch];
    const Painter::Vertex* first = &m_vertices[piece.firstVertex];
    m_now.push_back(
        {batch.texture, batch.opaque, HashOf(first, piece.vertexCount), piece.firstVertex, piece.vertexCount});
    Vec2 low = first->position, high = first->position;
    for (size_t i = 1; i < piece.vertexCount; ++i) {
      low = {std::min(low.x, first[i].position.x), std::min(low.y, first[i].position.y)};
      high = {std::max(high.x, first[i].position.x), std::max(high.y, first[i].position.y)};
    }
    // A pixel is drawn when its centre is inside; one more all round leaves room for rounding.
    const int left = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
    const int right = std::min(area.width, static_cast<int>(std::ceil(high.x)) + 1);
    const int bottom = std::min(area.height, static_cast<int>(std::ceil(high.y)) + 1);
    m_boxes.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
  }
}

bool Damage::Same(const Seen& before, const Seen& now) const {
  return before.hash == now.hash && before.texture == now.texture && before.opaque == now.opaque &&
         before.vertexCount == now.vertexCount &&
         std::memcmp(&m_verticesBefore[before.firstVertex], &m_vertices[now.firstVertex],
                     now.vertexCount * sizeof(Painter::Vertex)) == 0;
}

void Damage::Add(const PixelRect& box) {
  if (box.Area() <= 0) return;
  PixelRect grown = box;
  // Whatever the new block touches, or lies close enough to, becomes part of it.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto block = m_damage.begin(); block != m_damage.end(); ++block) {
      if (block->Overlaps(grown) || Waste(*block, grown) <= kMergeSlack) {
        grown = block->Union(grown);
        m_damage.erase(block);
        merged = true;
        break;
      }
    }
  }
  m_damage.push_back(grown);
  while (m_damage.size() > kMostBlocks) {
    size_t bestA = 0, bestB = 1;
    for (size_t a = 0; a < m_damage.size(); ++a) {
      for (size_t b = a + 1; b < m_damage.size(); ++b) {
        if (Waste(m_damage[a], m_damage[b]) < Waste(m_damage[bestA], m_damage[bestB])) bestA = a, bestB = b;
      }
    }
    m_damage[bestA] = m_damage[bestA].Union(m_damage[bestB]);
    m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

const std::vector<PixelRect>& Damage::Update(const Painter& painter, PixelSize area) {
  Describe(painter, area);
  m_damage.clear();
  const PixelRect everything{0, 0, area.width, area.height};
  if (!m_known || area != m_area) {
    m_known = true;
    m_area = area;
    m_whole = true;
    m_damage.push_back(everything);
    return m_damage;
  }
  // Walks both orders together; what is found again in order stands, the rest is drawn again where it was and is.
  size_t i = 0, j = 0;
  const size_t before = m_before.size(), now = m_now.size();
  while (i < before && j < now) {
    if (Same(m_before[i], m_now[j])) {
      ++i, ++j;
      continue;
    }
    size_t came = 0, went = 0;
    for (size_t k = 1; k <= kLookAhead && !came && j + k < now; ++k) {
      if (Same(m_before[i], m_now[j + k])) came = k;
    }
    for (size_t k = 1; k <= kLookAhead && !went && i + k < before; ++k) {
      if (Same(m_before[i + k], m_now[j])) went = k;
    }
    if (came && (!went || came <= went)) {
      for (; came > 0; --came) Add(m_boxes[j++]);
    } else if (went) {
      for (; went > 0; --went) Add(m_boxesBefore[i++]);
    } else {
      Add(m_boxesBefore[i++]);
      Add(m_boxes[j++]);
    }
  }
  for (; i < before; ++i) Add(m_boxesBefore[i]);
  for (; j < now; ++j) Add(m_boxes[j]);
  m_whole = m_damage.size() == 1 && m_damage.front() == everything;
  return m_damage;
}

}  // namespace Lumenfall
