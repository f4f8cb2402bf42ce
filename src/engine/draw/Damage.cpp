#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lumenfall {
namespace {

// How far apart in the two frames' orders a piece may be found again. A piece further away counts as gone and come.
constexpr size_t kLookAhead = 48;
// More blocks cost more draw calls than the pixels they spare.
constexpr size_t kMostBlocks = 8;
// Two blocks become one when that adds no more than this many pixels.
constexpr int kMergeSlack = 64 * 64;
// How far, in pixels, rounding may put a corner of a piece that moved by whole pixels from where it should be.
constexpr float kShiftTolerance = 1.0f / 256;
// A piece that covers this share of the frame or more counts as large.
constexpr int kLargeShare = 256;
// Pieces that look alike beyond this many are too many to tell apart by their look.
constexpr std::ptrdiff_t kMostAlike = 4;
// Blocks that cover this share of the frame are drawn as one.
constexpr std::pair kShareDrawnWhole{3, 4};

constexpr uint64_t kHashStart = 1469598103934665603ull;

// Eight bytes at a time; only equal bytes need to give equal hashes.
uint64_t HashOf(const void* data, size_t size, uint64_t hash = kHashStart) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    hash ^= hash >> 29;
  }
  for (; size > 0; --size, ++bytes) hash = (hash ^ *bytes) * 1099511628211ull;
  return hash;
}

uint64_t LookOf(const Painter::Piece& piece) {
  uint64_t hash = HashOf(&piece.shapeCorners, sizeof piece.shapeCorners);
  for (size_t i = 0; i < piece.shapeCorners; ++i) {
    hash = HashOf(piece.shape[i].rgba, sizeof piece.shape[i].rgba, hash);
    hash = HashOf(&piece.shape[i].uv, sizeof piece.shape[i].uv, hash);
  }
  return hash;
}

int Waste(const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kShiftTolerance && std::abs(a.y - b.y) <= kShiftTolerance; }

int AreaOf(const std::vector<PixelRect>& blocks) {
  int area = 0;
  for (const PixelRect& block : blocks) area += block.Area();
  return area;
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
  if (Area() <= 0) return other;
  if (other.Area() <= 0) return *this;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect PixelRect::WithoutBand(const PixelRect& band) const {
  const PixelRect cut = Intersection(band);
  if (cut.Area() <= 0) return *this;
  if (cut.width == width && cut.y == y) return {x, y + cut.height, width, height - cut.height};
  if (cut.width == width && cut.y + cut.height == y + height) return {x, y, width, height - cut.height};
  if (cut.height == height && cut.x == x) return {x + cut.width, y, width - cut.width, height};
  if (cut.height == height && cut.x + cut.width == x + width) return {x, y, width - cut.width, height};
  return *this;
}

std::array<PixelRect, 4> PixelRect::Outside(const PixelRect& hole) const {
  const PixelRect cut = Intersection(hole);
  if (cut.Area() <= 0) return {*this, {}, {}, {}};
  const int bottom = y + height;
  const int cutBottom = cut.y + cut.height;
  return {PixelRect{x, y, width, cut.y - y}, PixelRect{x, cutBottom, width, bottom - cutBottom},
          PixelRect{x, cut.y, cut.x - x, cut.height},
          PixelRect{cut.x + cut.width, cut.y, x + width - cut.x - cut.width, cut.height}};
}

void Damage::Describe(const Painter& painter, PixelSize area) {
  std::swap(m_before, m_now);
  std::swap(m_piecesBefore, m_pieces);
  std::swap(m_verticesBefore, m_vertices);
  std::swap(m_boxesBefore, m_boxes);
  m_now.clear();
  m_boxes.clear();
  m_pieces = painter.Pieces();
  m_vertices = painter.Vertices();
  for (const Painter::Piece& piece : m_pieces) {
    const Painter::Batch& batch = painter.Batches()[piece.batch];
    const Painter::Vertex* first = &m_vertices[piece.firstVertex];
    m_now.push_back(
        {batch.texture, batch.opaque, HashOf(first, piece.vertexCount * sizeof(Painter::Vertex)), LookOf(piece)});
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
  std::swap(m_beforeByLook, m_nowByLook);
  m_nowByLook.clear();
  for (size_t j = 0; j < m_now.size(); ++j) m_nowByLook.push_back({m_now[j].look, j});
  std::ranges::sort(m_nowByLook, {}, [](const Looked& entry) { return std::pair(entry.look, entry.index); });
}

bool Damage::Same(size_t before, size_t now) const {
  const Seen& a = m_before[before];
  const Seen& b = m_now[now];
  const Painter::Piece& p = m_piecesBefore[before];
  const Painter::Piece& q = m_pieces[now];
  return a.hash == b.hash && a.texture == b.texture && a.opaque == b.opaque && p.vertexCount == q.vertexCount &&
         std::memcmp(&m_verticesBefore[p.firstVertex], &m_vertices[q.firstVertex],
                     q.vertexCount * sizeof(Painter::Vertex)) == 0;
}

std::optional<Damage::Shift> Damage::ShiftBetween(size_t before, size_t now) const {
  const Painter::Piece& p = m_piecesBefore[before];
  const Painter::Piece& q = m_pieces[now];
  if (m_before[before].look != m_now[now].look || m_before[before].texture != m_now[now].texture ||
      m_before[before].opaque != m_now[now].opaque || p.shapeCorners == 0 || p.shapeCorners != q.shapeCorners) {
    return std::nullopt;
  }
  const Vec2 moved = q.shape[0].position - p.shape[0].position;
  const Vec2 whole{std::round(moved.x), std::round(moved.y)};
  if (whole == Vec2{} || std::abs(whole.x) > 1e6f || std::abs(whole.y) > 1e6f) return std::nullopt;
  for (size_t i = 0; i < p.shapeCorners; ++i) {
    const Painter::Vertex& from = p.shape[i];
    const Painter::Vertex& to = q.shape[i];
    if (std::memcmp(from.rgba, to.rgba, sizeof from.rgba) != 0 || from.uv != to.uv ||
        !Near(to.position, from.position + whole)) {
      return std::nullopt;
    }
  }
  return Shift{static_cast<int>(whole.x), static_cast<int>(whole.y)};
}

bool Damage::MovedAlike(size_t before, size_t now, int dx, int dy) const {
  const Painter::Piece& p = m_piecesBefore[before];
  const Painter::Piece& q = m_pieces[now];
  if (p.vertexCount != q.vertexCount) return false;
  const Vec2 by{static_cast<float>(dx), static_cast<float>(dy)};
  for (size_t i = 0; i < p.vertexCount; ++i) {
    const Painter::Vertex& from = m_verticesBefore[p.firstVertex + i];
    const Painter::Vertex& to = m_vertices[q.firstVertex + i];
    if (std::memcmp(from.rgba, to.rgba, sizeof from.rgba) != 0 || from.uv != to.uv ||
        !Near(to.position, from.position + by)) {
      return false;
    }
  }
  return true;
}

Damage::Match Damage::Matches(size_t before, size_t now, const std::optional<Shift>& shift) const {
  if (Same(before, now)) return Match::Same;
  return shift && ShiftBetween(before, now) == shift ? Match::Moved : Match::None;
}

void Damage::Walk(const std::optional<Shift>& shift) {
  const size_t before = m_before.size(), now = m_now.size();
  m_match.assign(now, Match::None);
  m_from.assign(now, 0);
  m_beforeFound.assign(before, false);
  size_t i = 0, j = 0;
  while (i < before && j < now) {
    if (const Match match = Matches(i, j, shift); match != Match::None) {
      m_match[j] = match;
      m_from[j] = i;
      m_beforeFound[i] = true;
      ++i, ++j;
      continue;
    }
    size_t came = 0, went = 0;
    for (size_t k = 1; k <= kLookAhead && !came && j + k < now; ++k) {
      if (Matches(i, j + k, shift) != Match::None) came = k;
    }
    for (size_t k = 1; k <= kLookAhead && !went && i + k < before; ++k) {
      if (Matches(i + k, j, shift) != Match::None) went = k;
    }
    // A large piece is looked for further on, as where a whole page came in before the one that was there.
    if (!came && !went && Large(m_boxesBefore[i])) {
      const size_t at = FarAhead(m_nowByLook, m_before[i].look, j + kLookAhead,
                                 [&](size_t k) { return Matches(i, k, shift) != Match::None; });
      if (at) came = at - j;
    }
    if (!came && !went && Large(m_boxes[j])) {
      const size_t at = FarAhead(m_beforeByLook, m_now[j].look, i + kLookAhead,
                                 [&](size_t k) { return Matches(k, j, shift) != Match::None; });
      if (at) went = at - i;
    }
    if (came && (!went || came <= went)) {
      j += came;
    } else if (went) {
      i += went;
    } else {
      ++i, ++j;
    }
  }
}

// Each large piece that only moved votes for its shift with its pixels; a look that many pieces share says too little
// to vote.
std::optional<Damage::Shift> Damage::GuessShift() {
  m_candidates.clear();
  for (size_t j = 0; j < m_now.size(); ++j) {
    if (!Large(m_boxes[j])) continue;
    const auto [from, to] = std::ranges::equal_range(m_beforeByLook, m_now[j].look, {}, &Looked::look);
    if (to - from > kMostAlike) continue;
    for (auto entry = from; entry != to; ++entry) {
      if (Same(entry->index, j)) continue;
      if (const auto shift = ShiftBetween(entry->index, j)) m_candidates.push_back({*shift, m_boxes[j].Area()});
    }
  }
  std::ranges::sort(m_candidates, {},
                    [](const Candidate& candidate) { return std::pair(candidate.shift.dx, candidate.shift.dy); });
  std::optional<Shift> likeliest;
  int most = 0;
  for (auto run = m_candidates.begin(); run != m_candidates.end();) {
    int area = 0;
    auto end = run;
    for (; end != m_candidates.end() && end->shift == run->shift; ++end) area += end->area;
    if (area > most) most = area, likeliest = run->shift;
    run = end;
  }
  return likeliest;
}

bool Damage::Large(const PixelRect& box) const { return box.Area() * kLargeShare >= m_area.width * m_area.height; }

// How far on in `order` (sorted by look, then place) a large piece of the given look is found again after `after`.
size_t Damage::FarAhead(const std::vector<Looked>& order, uint64_t look, size_t after,
                        const std::function<bool(size_t)>& found) const {
  const auto [from, to] = std::ranges::equal_range(order, look, {}, &Looked::look);
  if (to - from > kMostAlike) return 0;
  for (auto entry = from; entry != to; ++entry) {
    if (entry->index > after && found(entry->index)) return entry->index;
  }
  return 0;
}

void Damage::Add(const PixelRect& box) {
  PixelRect grown = box.Intersection({0, 0, m_area.width, m_area.height});
  if (grown.Area() <= 0) return;
  // A block that the new one lies close enough to becomes part of it. Blocks may overlap, since a block is drawn
  // afresh; merging two that cross would cover both their rows and their columns.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto block = m_damage.begin(); block != m_damage.end(); ++block) {
      if (Waste(*block, grown) <= kMergeSlack) {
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

void Damage::AddAll(const std::array<PixelRect, 4>& boxes) {
  for (const PixelRect& box : boxes) Add(box);
}

// With the old pixels moved into `to`, a pixel there shows what lay under its source; it stands where every piece
// over the source moved with it, and every piece over it came from there. Outside `to` a pixel stands where its
// pieces stayed.
void Damage::AddDamage(const std::optional<Shift>& shift, bool moving, const PixelRect& everything) {
  m_damage.clear();
  m_move.reset();
  PixelRect to;
  for (size_t j = 0; moving && j < m_match.size(); ++j) {
    if (m_match[j] == Match::Moved) to = to.Union(m_boxes[j]);
  }
  to = to.Intersection(everything);
  const int dx = shift ? shift->dx : 0, dy = shift ? shift->dy : 0;
  for (size_t j = 0; j < m_match.size(); ++j) {
    const PixelRect& now = m_boxes[j];
    switch (m_match[j]) {
      case Match::None:
        Add(now);
        break;
      case Match::Same:
        if (to.Area() > 0) {
          Add(now.Intersection(to));
          Add(m_boxesBefore[m_from[j]].Moved(dx, dy).Intersection(to));
        }
        break;
      case Match::Moved: {
        const PixelRect& before = m_boxesBefore[m_from[j]];
        if (!moving) {
          Add(now);
          Add(before);
          break;
        }
        AddAll(before.Outside(to));
        // A piece that a clip cuts otherwise now is drawn again whole, over the old pixels moved along with it.
        if (!MovedAlike(m_from[j], j, dx, dy)) {
          Add(now);
          Add(before.Moved(dx, dy).Intersection(to));
        }
        break;
      }
    }
  }
  for (size_t i = 0; i < m_beforeFound.size(); ++i) {
    if (m_beforeFound[i]) continue;
    AddAll(m_boxesBefore[i].Outside(to));
    Add(m_boxesBefore[i].Moved(dx, dy).Intersection(to));
  }
  if (to.Area() > 0) {
    AddAll(to.Outside(everything.Moved(dx, dy)));
    m_move = Move{to, dx, dy};
  }
}

const std::vector<PixelRect>& Damage::Update(const Painter& painter, PixelSize area) {
  Describe(painter, area);
  m_damage.clear();
  m_move.reset();
  m_stillLead = 0;
  const PixelRect everything{0, 0, area.width, area.height};
  if (!m_known || area != m_area) {
    m_known = true;
    m_area = area;
    m_whole = true;
    m_damage.push_back(everything);
    return m_damage;
  }
  // Walks both orders together; what is found again in order stands, the rest is drawn again where it was and is.
  const std::optional<Shift> shift = m_allowMoves ? GuessShift() : std::nullopt;
  Walk(shift);
  while (m_stillLead < m_match.size() && m_match[m_stillLead] == Match::Same && m_from[m_stillLead] == m_stillLead) {
    ++m_stillLead;
  }
  AddDamage(shift, true, everything);
  if (m_move) {
    // Copying pixels costs about as much as drawing half as many; moving where the frame starts costs nothing, but
    // moves what lies outside `to` as well, which is then drawn again.
    Move move = *m_move;
    std::vector<PixelRect> copied = m_damage;
    const int copying = AreaOf(copied) + move.to.Area() / 2;
    AddAll(everything.Outside(move.to));
    const int shifting = AreaOf(m_damage);
    move.everything = shifting <= copying;
    std::vector<PixelRect> moved = move.everything ? std::move(m_damage) : std::move(copied);
    const int moving = std::min(copying, shifting);
    AddDamage(shift, false, everything);
    if (moving < AreaOf(m_damage)) m_damage = std::move(moved), m_move = move;
  }
  // Blocks that cover most of the frame cost more than drawing it whole.
  if (AreaOf(m_damage) * kShareDrawnWhole.second >= everything.Area() * kShareDrawnWhole.first) {
    m_damage.assign(1, everything);
  }
  m_whole = m_damage.size() == 1 && m_damage.front() == everything;
  if (m_whole) m_move.reset();
  return m_damage;
}

}  // namespace Lumenfall
