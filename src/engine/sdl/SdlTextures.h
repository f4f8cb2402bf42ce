#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/sdl/SdlSurface.h"

namespace Lumenfall {

// Sprites and glyphs share a few large pages, so that most of a frame is one batch. Large pictures have textures of
// their own, which are let go when they have been out of use longest.
class SdlTextures : public PatchSource {
 public:
  explicit SdlTextures(SDL_Renderer& renderer) : m_renderer(renderer) {}

  // Between frames, when no patch is in use.
  void Trim();
  void Clear();
  SDL_Texture* Texture(int id) const { return m_textures.at(id).texture.get(); }

  const Patch& Solid() override;
  const Patch& OfSprite(const Sprite& sprite, Density density, Finish finish) override;
  const Patch& OfGlyph(const GlyphKey& key) override;

 private:
  struct Entry {
    SdlOwner<SDL_Texture, SDL_DestroyTexture> texture;
    bool isPage;
    uint64_t lastUsed;
  };
  // A row of a page, filled from the left with pictures of about its height.
  struct Shelf {
    int texture;
    SDL_Rect free;
  };

  int AddTexture(int width, int height, bool isPage);
  Shelf& ShelfFor(int width, int height);
  Patch Pack(const Bitmap& bitmap);
  Patch Load(const Sprite& sprite, Density density, Finish finish);

  SDL_Renderer& m_renderer;
  std::map<int, Entry> m_textures;
  std::unordered_map<uint64_t, Patch> m_patches;
  std::vector<Shelf> m_shelves;
  int m_nextId = 0;
  int m_page = 0;
  int m_pageCount = 0;
  int m_pageRowsUsed = 0;
  uint64_t m_frame = 0;
};

}  // namespace Lumenfall
