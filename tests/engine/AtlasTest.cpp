#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/SdlTextures.h"

namespace Lumenfall {
namespace {

// A renderer of its own on a window that nobody sees.
struct OffscreenRenderer {
  OffscreenRenderer() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("", 0, 0, 64, 64, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  }
  ~OffscreenRenderer() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

Rect Upright(const Rect& uv) {
  return {{std::min(uv.min.x, uv.max.x), std::min(uv.min.y, uv.max.y)},
          {std::max(uv.min.x, uv.max.x), std::max(uv.min.y, uv.max.y)}};
}

// Writes pictures of given sizes and packs each at once, as the game does when it first shows one.
class Atlas : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(screen.renderer) << SDL_GetError(); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void Add(int width, int height) {
    std::filesystem::create_directories(folder);
    const std::string stem = (folder / ("picture" + std::to_string(++made))).string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 128));
    // The loader tells the format by the contents, not by the name.
    SDL_SaveBMP(surface, (stem + ".png").c_str());
    SDL_FreeSurface(surface);
    patches.push_back(
        textures.OfSprite(Sprite{stem, stem, {float(width), float(height)}, {}, made}, Density::Single, Finish::Plain));
  }

  // Every picture on the first page, within it, and none over another.
  void ExpectOnePageWithoutOverlaps() const {
    for (size_t a = 0; a < patches.size(); ++a) {
      const Rect uv = Upright(patches[a].uv);
      EXPECT_EQ(patches[a].texture, patches.front().texture) << a;
      EXPECT_TRUE(uv.min.x >= 0 && uv.min.y >= 0 && uv.max.x <= 1 && uv.max.y <= 1) << a;
      for (size_t b = a + 1; b < patches.size(); ++b) {
        if (patches[a].texture != patches[b].texture) continue;
        EXPECT_TRUE(uv.Intersection(Upright(patches[b].uv)).Empty()) << a << " and " << b;
      }
    }
  }

  const OffscreenRenderer screen;
  SdlTextures textures{*screen.renderer};
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lumenfall-atlas-" + std::to_string(getpid()));
  int made = 0;
  std::vector<Patch> patches;
};

// A tall picture leaves a tall shelf with room beside it; when rows of short pictures have used up the page's height,
// pictures that no shelf of about their height has room for go there rather than onto a page of their own.
TEST_F(Atlas, APageIsFilledBeforeAnotherIsMade) {
  Add(500, 500);
  // Four to a row, 64 rows high, until fewer than that are left under the tall shelf's 504.
  for (int row = 0; row < (2048 - 504) / 64; ++row) {
    for (int i = 0; i < 4; ++i) Add(500, 60);
  }
  Add(200, 200);
  // Low enough for the short shelves, but too wide for what is left of them.
  Add(100, 50);
  ExpectOnePageWithoutOverlaps();
}

// A picture a little shorter than its shelf leaves room under it, which takes a picture that fits there once the
// page's rows are used up.
TEST_F(Atlas, TheRoomUnderAShorterPictureIsFilledBeforeAnotherPageIsMade) {
  Add(500, 400);
  Add(500, 290);
  Add(500, 400);
  Add(500, 400);
  // Rows of four until eight pixels of the page's height are left.
  for (int picture = 0; picture < 7 * 4; ++picture) Add(500, 200);
  for (int picture = 0; picture < 4; ++picture) Add(500, 170);
  Add(450, 100);
  ExpectOnePageWithoutOverlaps();
}

}  // namespace
}  // namespace Lumenfall
