/*
 * Supplies the patch of texture for each sprite, glyph or plain fill. A 64-bit key is looked up
 * first; on a miss the picture is loaded or rendered, then packed on a shared page or, if large,
 * given a texture of its own. Pages are divided into shelves that fill from the left. Patches name
 * their texture by number, so whatever removes a texture must remove its patches as well.
 */
#include "engine/sdl/SdlTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/draw/Content.h"

namespace Lumenfall {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestOnPage = 512;
constexpr int kShelfStep = 8;
constexpr int kMostPages = 4;
constexpr size_t kMostLargePictures = 20;
// No other key has all its low bits set: a sprite's end in a small finish number, a glyph's in a
// character.
constexpr uint64_t kSolidKey = ~uint64_t{0};
// Sets glyph keys apart from sprite keys, which holds while sprite ids stay below 2^55.
constexpr uint64_t kGlyphBit = uint64_t{1} << 63;

void ApplyFinish(Bitmap& bitmap, Finish finish) {
  if (finish == Finish::Plain) return;
  for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
    // The weights add up to 256, so white stays 255, while pure red becomes 76. Alpha is left as
    // it was.
    const int brightness = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256;
    std::fill_n(pixel, 3, finish == Finish::White ? 255 : brightness);
  }
}

// Repeats the edge pixels once all round, so that filtering never reads a neighbour on the page.
Bitmap WithRim(const Bitmap& bitmap) {
  Bitmap rimmed{bitmap.width + 2, bitmap.height + 2, {}};
  rimmed.pixels.reserve(size_t{4} * rimmed.width * rimmed.height);
  for (int y = -1; y <= bitmap.height; ++y) {
    // Rows -1 and height repeat the first and last row, so a 3 by 2 picture becomes 5 by 4. The
    // bitmap must not be empty.
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width * 4;
    const auto end = row + bitmap.width * 4;
    rimmed.pixels.insert(rimmed.pixels.end(), row, row + 4);
    rimmed.pixels.insert(rimmed.pixels.end(), row, end);
    rimmed.pixels.insert(rimmed.pixels.end(), end - 4, end);
  }
  return rimmed;
}

}  // namespace

void SdlTextures::Trim() {
  ++m_frame;
  // Pages are not let go singly: once a fifth exists everything is dropped, and what is still in
  // use is made again when asked for.
  if (m_pageCount > kMostPages) return Clear();
  if (m_textures.size() - m_pageCount <= kMostLargePictures) return;
  // False sorts before true, so large pictures come before pages. One goes per call, the longest
  // unused.
  const auto oldest = std::ranges::min_element(
      m_textures, {}, [](const auto& entry) { return std::pair(entry.second.isPage, entry.second.lastUsed); });
  // A patch left behind would be found by its key and lead to a texture number that no longer
  // exists.
  std::erase_if(m_patches, [id = oldest->first](const auto& entry) { return entry.second.texture == id; });
  m_textures.erase(oldest);
}

void SdlTextures::Clear() {
  m_textures.clear();
  m_patches.clear();
  m_shelves.clear();
  // With no page counted, ShelfFor starts a new one whatever m_pageRowsUsed says. m_nextId runs
  // on, so old numbers do not come back.
  m_pageCount = 0;
}

const Patch& SdlTextures::Solid() {
  const auto [entry, added] = m_patches.try_emplace(kSolidKey);
  if (added) entry->second = Pack({1, 1, {255, 255, 255, 255}});
  return entry->second;
}

const Patch& SdlTextures::OfSprite(const Sprite& sprite, Density density, Finish finish) {
  // Density and finish have four bits each: id 5, density 1 and finish 2 give 5 * 256 + 16 + 2 =
  // 1298.
  const uint64_t key = uint64_t(sprite.id) << 8 | uint64_t(density) << 4 | uint64_t(finish);
  auto entry = m_patches.find(key);
  if (entry == m_patches.end()) entry = m_patches.emplace(key, Load(sprite, density, finish)).first;
  // Keeps a large picture from being the oldest in Trim.
  m_textures.at(entry->second.texture).lastUsed = m_frame;
  return entry->second;
}

const Patch& SdlTextures::OfGlyph(const GlyphKey& key) {
  const auto [entry, added] =
      m_patches.try_emplace(kGlyphBit | uint64_t(key.typeface) << 60 | uint64_t(key.outline) << 48 |
                            uint64_t(key.size) << 32 | key.character);
  // A blank glyph, such as a space, keeps its empty patch and is not rendered again. References
  // into this map outlast later insertions.
  if (!added) return entry->second;
  const auto [bitmap, corner] = Engine::Current().GetFonts().Render(key);
  if (!bitmap.pixels.empty()) {
    entry->second = Pack(bitmap);
    // The corner is the top left with y upwards: a 7 by 14 bitmap at (-1, 12) spans (-1, -2) to
    // (6, 12).
    entry->second.box = {{corner.x, corner.y - bitmap.height}, {corner.x + bitmap.width, corner.y}};
  }
  return entry->second;
}

Patch SdlTextures::Load(const Sprite& sprite, Density density, Finish finish) {
  constexpr std::array kSuffixes{"@half.png", ".png", "@2x.png"};
  const std::string file = sprite.stem + kSuffixes[static_cast<size_t>(density)];
  const SurfaceOwner surface(IMG_Load(file.c_str()));
  if (!surface) {
    Log::Error("{}: {}", file, IMG_GetError());
    // A clear pixel stands in and is kept under the sprite's key, so the error is not logged every
    // frame.
    return Pack({1, 1, {0, 0, 0, 0}});
  }
  Bitmap bitmap = ToBitmap(*surface);
  ApplyFinish(bitmap, finish);
  if (std::max(bitmap.width, bitmap.height) <= kLargestOnPage) return Pack(bitmap);

  const int texture = AddTexture(bitmap.width, bitmap.height, false);
  SDL_UpdateTexture(Texture(texture), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  // Asked of the loaded surface, since the bitmap has an alpha byte in any case. A palette may
  // hold clear colours, so it counts as not opaque.
  const bool opaque = !surface->format->Amask && !surface->format->palette;
  return {texture, {{0, 1}, {1, 0}}, opaque, {}, opaque ? kWholePicture : ContentOf(bitmap)};
}

Patch SdlTextures::Pack(const Bitmap& bitmap) {
  const Bitmap rimmed = WithRim(bitmap);
  Shelf& shelf = ShelfFor(rimmed.width, rimmed.height);
  // Everything needed from the shelf is copied or changed before push_back, which may move the
  // shelves and leave the reference dangling.
  const int texture = shelf.texture;
  const SDL_Rect place{shelf.free.x, shelf.free.y, rimmed.width, rimmed.height};
  // A picture 30 high on a shelf 40 high leaves a strip 10 high beneath it, as wide as the
  // picture.
  const SDL_Rect under{place.x, place.y + place.h, place.w, shelf.free.h - place.h};
  shelf.free.x += place.w;
  shelf.free.w -= place.w;
  // What a shorter picture leaves of its shelf's height becomes a narrow shelf of its own, so that a page holds mixed
  // heights without running out of rows while most of its width lies idle.
  if (under.h >= kShelfStep) m_shelves.push_back(Shelf{texture, under});
  SDL_UpdateTexture(Texture(texture), &place, rimmed.pixels.data(), rimmed.width * 4);
  // Leaves out the rim: a 12 by 12 place at the page's origin gives (1, 11) to (11, 1), the 10 by
  // 10 picture inside.
  const Vec2 bottomLeft{place.x + 1.0f, place.y + place.h - 1.0f};
  const Vec2 topRight{place.x + place.w - 1.0f, place.y + 1.0f};
  return {texture, {bottomLeft * (1.0f / kPageSize), topRight * (1.0f / kPageSize)}, false, {}, ContentOf(bitmap)};
}

SdlTextures::Shelf& SdlTextures::ShelfFor(int width, int height) {
  // Rounding up, 33 to 40 for instance, lets pictures of nearly equal height share shelves.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto fits = [&](const Shelf& shelf) { return shelf.free.w >= width && shelf.free.h >= height; };
  for (Shelf& shelf : m_shelves) {
    // For a height of 40, shelves up to 60 high will do; taller ones are left for taller pictures.
    if (fits(shelf) && shelf.free.h <= height * 3 / 2) return shelf;
  }
  if (m_pageCount == 0 || m_pageRowsUsed + height > kPageSize) {
    // Before a new page is made, the lowest shelf with room takes the picture, however much taller it is.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : m_shelves) {
      if (fits(shelf) && (!lowest || shelf.free.h < lowest->free.h)) lowest = &shelf;
    }
    if (lowest) return *lowest;
    // Only the newest page can open further rows; older ones are filled through the shelves they
    // already have. The largest packed picture, 514 with its rim, needs 520 rows, so a new page
    // has room for it.
    m_page = AddTexture(kPageSize, kPageSize, true);
    m_pageRowsUsed = 0;
    ++m_pageCount;
  }
  m_pageRowsUsed += height;
  return m_shelves.emplace_back(Shelf{m_page, {0, m_pageRowsUsed - height, kPageSize, height}});
}

int SdlTextures::AddTexture(int width, int height, bool isPage) {
  // Numbers start at 1, and a new texture counts as used in this frame.
  Entry& entry = m_textures[++m_nextId] = {nullptr, isPage, m_frame};
  entry.texture.reset(
      OrThrow(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
              "Cannot make a texture"));
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return m_nextId;
}

}  // namespace Lumenfall
