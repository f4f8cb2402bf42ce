/*
 * Measures and renders single glyphs with SDL_ttf. Two sets of the same font files are held, each
 * file opened on first need: one stays at a fixed large size and yields advances as fractions of
 * the font size, the other is resized and outlined anew for every glyph rendered. Advances are
 * remembered by typeface and character, while rendered glyphs are handed over and not kept.
 */
#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/draw/Fonts.h"
#include "engine/sdl/SdlSurface.h"

namespace Lumenfall {
namespace {

// Advances come in whole pixels, so they are measured large.
constexpr int kMeasuringSize = 500;
// Indexed by the number of a Typeface, so the order must match that enum, with the fallback after
// the faces.
constexpr std::array kFiles{"body.ttf", "title.ttf", "cjk.ttf"};
constexpr size_t kFallback = 2;

using FontOwner = SdlOwner<TTF_Font, TTF_CloseFont>;

// Cuts the empty margins off a rendered glyph, leaving one clear pixel all round, and makes it white throughout.
GlyphBitmap Trimmed(const Bitmap& full, Vec2 corner) {
  const auto alpha = [&full](int x, int y) { return full.pixels[(y * full.width + x) * 4 + 3]; };
  // The box starts inside out, so the first visible pixel sets all four sides and a right of -1
  // means that none was found.
  int left = full.width, top = full.height, right = -1, bottom = -1;
  for (int y = 0; y < full.height; ++y) {
    for (int x = 0; x < full.width; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  if (right < 0) return {};
  // Columns 10 to 14 give a width of 7: five that show and a clear one on either side.
  Bitmap trimmed{right - left + 3, bottom - top + 3, {}};
  for (int y = top - 1; y <= bottom + 1; ++y) {
    for (int x = left - 1; x <= right + 1; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      // Clear pixels are white too, so that filtering across the glyph's edge blends in no dark
      // colour.
      trimmed.pixels.insert(trimmed.pixels.end(), {255, 255, 255, inside ? alpha(x, y) : uint8_t{0}});
    }
  }
  // The corner counts y upwards and the bitmap's rows run down: with left 3 and top 5 it moves 2
  // right and 4 down.
  return {std::move(trimmed), corner + Vec2{left - 1.0f, 1.0f - top}};
}

}  // namespace

struct Fonts::State {
  using FontSet = std::array<FontOwner, kFiles.size()>;

  explicit State(std::string fontFolder) : folder(std::move(fontFolder)) { TTF_Init(); }
  ~State() {
    // The fonts must be closed before TTF_Quit, but members are destroyed only after this body has
    // run.
    measuring = {};
    rendering = {};
    TTF_Quit();
  }

  TTF_Font* Open(FontSet& set, size_t file) const {
    if (!set[file]) {
      const std::string path = folder + kFiles[file];
      set[file].reset(OrThrow(TTF_OpenFont(path.c_str(), kMeasuringSize), path));
      // Which set was passed is told by its address. Measuring goes without hinting, which would
      // bend the advances to one size's pixel grid.
      TTF_SetFontHinting(set[file].get(), &set == &measuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
    }
    return set[file].get();
  }

  TTF_Font* FontFor(FontSet& set, Typeface typeface, char32_t character) const {
    // The title face has old-style figures, whose 1 and 0 read as the letters I and o beside a title's capitals.
    if (typeface == Typeface::Title && character >= U'0' && character <= U'9') typeface = Typeface::Body;
    TTF_Font* font = Open(set, static_cast<size_t>(typeface));
    // The fallback is returned even if it lacks the character too, so Advance checks again.
    return TTF_GlyphIsProvided32(font, character) ? font : Open(set, kFallback);
  }

  std::string folder;
  FontSet measuring;
  FontSet rendering;
  std::array<std::unordered_map<char32_t, float>, 2> advances;
};

Fonts::Fonts(std::string folder) : m_state(std::make_unique<State>(std::move(folder))) {}

Fonts::~Fonts() = default;

float Fonts::Advance(Typeface typeface, char32_t character) {
  // One entry per typeface and character, so a character that no font has is logged once for each
  // typeface.
  const auto [entry, added] = m_state->advances[static_cast<size_t>(typeface)].try_emplace(character);
  if (added) {
    TTF_Font* font = m_state->FontFor(m_state->measuring, typeface, character);
    if (!TTF_GlyphIsProvided32(font, character)) Log::Error("No font has the character U+{:04X}.", uint32_t{character});
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 275 pixels at size 500 is kept as 0.55, to be multiplied by the size in use.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Fonts::Render(const GlyphKey& key) {
  TTF_Font* font = m_state->FontFor(m_state->rendering, key.typeface, key.character);
  // The font still has the last glyph's outline. It is cleared so that the plain glyph is
  // measured, and the corner adds the outline itself.
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, key.size);
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, key.character, &minX, nullptr, nullptr, &maxY, nullptr);
  // The surface starts at the pen and the ascent, or further out where the glyph reaches beyond them.
  const Vec2 corner{static_cast<float>(std::min(minX, 0) - key.outline),
                    static_cast<float>(std::max(TTF_FontAscent(font), maxY) + key.outline)};
  TTF_SetFontOutline(font, key.outline);
  const SurfaceOwner surface(TTF_RenderGlyph32_Blended(font, key.character, {255, 255, 255, 255}));
  return surface ? Trimmed(ToBitmap(*surface), corner) : GlyphBitmap{};
}

}  // namespace Lumenfall
