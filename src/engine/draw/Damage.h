#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
  PixelRect Intersection(const PixelRect& other) const;
  PixelRect Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  // Without what `band` covers of it, where that is a band across it at one of its sides; else all of it.
  PixelRect WithoutBand(const PixelRect& band) const;
  // What of this block lies outside `hole`, in four blocks at most; the empty ones are left empty.
  std::array<PixelRect, 4> Outside(const PixelRect& hole) const;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Finds where a frame differs from the one before it, so that only those pixels are drawn again. A pixel's colour
// depends only on the pieces that cover it, in their order; so wherever no piece came, went or changed, the old pixel
// stands. Textures must not change under a piece that stays: a texture with new contents needs a new id.
//
// Where much of the frame moved by whole pixels (a page sliding, a list scrolled), the old pixels are moved with it
// rather than drawn again: a piece that moved with the rest then counts as unchanged, and one that stayed, or that a
// clip cuts otherwise, as changed.
class Damage {
 public:
  // The last frame's pixels that are to be moved before the blocks are drawn: each pixel of `to` takes the one `dx`,
  // `dy` before it; a pixel whose source lies off the frame is in a block. Outside `to` pixels stay, unless
  // `everything` moves: then the window only moves where its frame starts, and what lies outside `to` is in blocks.
  struct Move {
    PixelRect to;
    int dx = 0;
    int dy = 0;
    bool everything = false;
  };

  // The blocks of `area` to draw again for the frame that `painter` holds: the whole area for the first frame and
  // after a change of size.
  const std::vector<PixelRect>& Update(const Painter& painter, PixelSize area);

  // A renderer that does not draw a polygon moved by whole pixels exactly as moved pixels must not have pixels moved.
  void AllowMoves(bool allow) { m_allowMoves = allow; }

  // Where each piece of the last frame lies, in the painter's order.
  const std::vector<PixelRect>& Boxes() const { return m_boxes; }
  bool Whole() const { return m_whole; }
  // How many of the first pieces are as they were in the last frame.
  size_t StillLead() const { return m_stillLead; }
  // Only for a frame that is not drawn whole.
  const std::optional<Move>& Moved() const { return m_move; }

 private:
  enum class Match : uint8_t { None, Same, Moved };
  struct Shift {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const Shift&, const Shift&) = default;
  };
  struct Seen {
    int texture;
    bool opaque;
    uint64_t hash;
    // Of all but where it lies.
    uint64_t look;
  };
  struct Looked {
    uint64_t look;
    size_t index;
  };
  struct Candidate {
    Shift shift;
    int area;
  };

  void Describe(const Painter& painter, PixelSize area);
  bool Same(size_t before, size_t now) const;
  // How far the piece moved by whole pixels, keeping its shape, its look and its clip or the place of its clip.
  std::optional<Shift> ShiftBetween(size_t before, size_t now) const;
  // Whether the polygon as drawn moved too, and was not only cut otherwise.
  bool MovedAlike(size_t before, size_t now, int dx, int dy) const;
  Match Matches(size_t before, size_t now, const std::optional<Shift>& shift) const;
  // Pairs the pieces of both frames in order; a piece found again counts as moved only by `shift`.
  void Walk(const std::optional<Shift>& shift);
  // The shift under which most of the frame's pixels stayed as they were.
  std::optional<Shift> GuessShift();
  bool Large(const PixelRect& box) const;
  size_t FarAhead(const std::vector<Looked>& order, uint64_t look, size_t after,
                  const std::function<bool(size_t)>& found) const;
  void Add(const PixelRect& box);
  void AddAll(const std::array<PixelRect, 4>& boxes);
  // Without `moving`, what moved counts as gone and come.
  void AddDamage(const std::optional<Shift>& shift, bool moving, const PixelRect& everything);

  bool m_allowMoves = true;
  size_t m_stillLead = 0;
  bool m_known = false;
  bool m_whole = false;
  PixelSize m_area;
  std::vector<Seen> m_before, m_now;
  std::vector<Painter::Piece> m_piecesBefore, m_pieces;
  std::vector<Painter::Vertex> m_verticesBefore, m_vertices;
  std::vector<PixelRect> m_boxesBefore, m_boxes;
  // Each frame's pieces by look, then place.
  std::vector<Looked> m_beforeByLook, m_nowByLook;
  // For each piece of this frame, how it was found in the last, and where.
  std::vector<Match> m_match;
  std::vector<size_t> m_from;
  std::vector<bool> m_beforeFound;
  std::vector<Candidate> m_candidates;
  std::optional<Move> m_move;
  std::vector<PixelRect> m_damage;
};

}  // namespace Lumenfall
