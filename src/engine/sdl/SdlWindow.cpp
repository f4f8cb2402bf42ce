#include "engine/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/draw/Damage.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlTextures.h"

namespace Lumenfall {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kShortestFrame(1'000'000'000 / 60 + 1);
// While minimised; it only bounds how long a signal to end can go unnoticed.
constexpr std::chrono::milliseconds kIdleWait(500);
// While nothing on screen changes, a frame comes only once in this many, unless an event comes first.
constexpr int kStillFrameSpacing = 4;
// A wall clock that ran on this much further than the program's own, which stops while the machine sleeps.
constexpr double kSleptSeconds = 3;
constexpr float kDesktopShare = 0.92f;
constexpr SDL_Color kSurround{0x14, 0x0d, 0x1d, 0xff};

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
    // With no desktop SDL falls back on a window that nobody could see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("No display: the game needs a desktop to open its window on.");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class DesktopClipboard : public Clipboard {
 public:
  std::string GetText() const override {
    const SdlOwner<void, SDL_free> text(SDL_GetClipboardText());
    return text ? static_cast<const char*>(text.get()) : "";
  }
  void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

PixelSize SizeForDesktop() {
  SDL_Rect desktop{0, 0, static_cast<int>(kDesignSize.x), static_cast<int>(kDesignSize.y)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float zoom = kDesktopShare * std::min(desktop.w / kDesignSize.x, desktop.h / kDesignSize.y);
  return {Truncate(std::round(kDesignSize.x * zoom)), Truncate(kDesignSize.y * zoom)};
}

// Centres the scene, as large as it fits.
Transform WorldToPixels(const Engine& engine, PixelSize area) {
  const Vec2 scene = engine.Root().Size();
  const float zoom = std::min(area.width / scene.x, area.height / scene.y);
  return Transform::Of({area.width / 2.0f, area.height / 2.0f}, {zoom, -zoom}, 0);
}

}  // namespace

struct SdlWindow::State {
  State(const std::string& title, std::optional<PixelSize> size, bool offscreen)
      : video(offscreen),
        window(OpenWindow(title, size ? *size : SizeForDesktop())),
        renderer(
            OrThrow(SDL_CreateRenderer(window.get(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC), "Cannot draw")),
        textures(*renderer),
        painter(textures) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // With SDL's software renderer, letters that slid past the left edge were seen a pixel apart from the same letters
    // drawn afresh: it does not draw a polygon moved by whole pixels as its old pixels moved.
    damage.AllowMoves(info.name && std::string_view(info.name) != "software");
  }

  static SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
    return OrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "Cannot open the window");
  }

  PixelSize Pixels() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
  }

  // The pointer is reported in window coordinates, which are not pixels on a dense display.
  Vec2 ToWorld(const Engine& engine, int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return WorldToPixels(engine, size).Invert({x + 0.5f, y + 0.5f});
  }

  // The frame is kept in a texture of its own, so that only what changed since the last one is drawn again. Whether
  // anything did.
  bool Draw(Engine& engine) {
    textures.Trim();
    const PixelSize area = Pixels();
    painter.Paint(engine.Root(), WorldToPixels(engine, area));
    const std::vector<PixelRect>& blocks = damage.Update(painter, area);
    if (damage.StillLead() < underCount || spareSize != area) underCount = 0;
    if (!frame || frameSize != area) {
      frame = FrameTexture(area);
      frameSize = area;
      frameKept = false;
      start = {};
    }
    if (frameKept && blocks.empty() && !damage.Moved()) return false;
    if (frameKept && damage.Moved()) {
      const Damage::Move& move = *damage.Moved();
      if (move.everything) {
        start = {Wrapped(start.x - move.dx, area.width), Wrapped(start.y - move.dy, area.height)};
        underCount = 0;
      } else {
        MovePixels(move, blocks, area);
      }
    }
    SDL_SetRenderTarget(renderer.get(), frame.get());
    if (frameKept && !damage.Whole()) {
      for (const PixelRect& block : blocks) DrawBlock(block, false);
    } else {
      DrawEverything(area);
    }
    frameKept = true;
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return true;
  }

  // Into the window's own pixels, which are not kept once shown.
  void CopyWholeFrame() {
    const PixelRect everything{0, 0, frameSize.width, frameSize.height};
    CopyFrame(everything, everything);
  }

  // After the machine slept, textures may have lost what they held, without a word from the driver: everything is
  // made again.
  void CheckForSleep(const Engine& engine) {
    const auto wall = engine.GetPlatform().clock.Now();
    const auto steady = FrameClock::now();
    if (lastPresent) {
      const std::chrono::duration<double> wallGap = wall - lastPresent->wall;
      const std::chrono::duration<double> steadyGap = steady - lastPresent->steady;
      if (std::abs(wallGap.count() - steadyGap.count()) > kSleptSeconds) Reset();
    }
    lastPresent = {wall, steady};
  }

  void Reset() {
    textures.Clear();
    frame.reset();
    spare.reset();
    underCount = 0;
    showDue = true;
  }

  // Into the present target, the kept frame's pixels of `from` to `to`, of the same size.
  void CopyFrame(const PixelRect& from, const PixelRect& to) {
    if (to.Area() <= 0) return;
    ForEachPart(from, [&](const PixelRect& part, int dx, int dy) {
      const SDL_Rect source{part.x + dx, part.y + dy, part.width, part.height};
      const SDL_Rect target{part.x + to.x - from.x, part.y + to.y - from.y, part.width, part.height};
      SDL_RenderCopy(renderer.get(), frame.get(), &source, &target);
    });
  }

  static int Wrapped(int at, int size) { return (at % size + size) % size; }

  // Where the kept frame holds the pixels of `screen`: in up to four parts, where the frame wraps round, each lying
  // `dx`, `dy` away in the texture.
  template <class Each>
  void ForEachPart(const PixelRect& screen, Each&& each) const {
    struct Span {
      int from, length, shift;
    };
    const auto spans = [](int from, int length, int offset, int size) {
      const int at = Wrapped(from + offset, size);
      const int first = std::min(length, size - at);
      return std::array{Span{from, first, at - from}, Span{from + first, length - first, at - from - size}};
    };
    for (const Span& column : spans(screen.x, screen.width, start.x, frameSize.width)) {
      for (const Span& row : spans(screen.y, screen.height, start.y, frameSize.height)) {
        if (column.length > 0 && row.length > 0) {
          each(PixelRect{column.from, row.from, column.length, row.length}, column.shift, row.shift);
        }
      }
    }
  }

  // Into the present target. When much of what lies under the top pieces stayed as it was, as while a popup's dimming
  // fades in, those pieces are drawn over a kept picture of what lies under them.
  void DrawEverything(PixelSize area) {
    const PixelRect everything{0, 0, area.width, area.height};
    start = {};
    const size_t still = damage.StillLead();
    if (underCount == 0 && still > 0 && still * 2 >= painter.Pieces().size()) {
      SDL_Texture* target = SDL_GetRenderTarget(renderer.get());
      if (!spare || spareSize != area) spare = FrameTexture(area), spareSize = area;
      SDL_SetRenderTarget(renderer.get(), spare.get());
      DrawBlock(everything, true, 0, still);
      SDL_SetRenderTarget(renderer.get(), target);
      underCount = still;
    }
    if (underCount == 0) return DrawBlock(everything, true);
    SDL_RenderCopy(renderer.get(), spare.get(), nullptr, nullptr);
    DrawBlock(everything, true, underCount);
  }

  SdlOwner<SDL_Texture, SDL_DestroyTexture> FrameTexture(PixelSize area) const {
    SdlOwner<SDL_Texture, SDL_DestroyTexture> texture(OrThrow(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.width, area.height),
        "Cannot keep the frame"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
  }

  // A texture cannot be drawn into itself, so the kept frame is copied, moved, into a spare one, which it then
  // changes places with. Bands that blocks will paint afresh are not copied.
  void MovePixels(const Damage::Move& move, const std::vector<PixelRect>& blocks, PixelSize area) {
    if (!spare || spareSize != area) spare = FrameTexture(area), spareSize = area;
    underCount = 0;
    SDL_SetRenderTarget(renderer.get(), spare.get());
    const PixelRect everything{0, 0, area.width, area.height};
    PixelRect moved = move.to.Intersection(everything.Moved(move.dx, move.dy));
    for (const PixelRect& block : blocks) moved = moved.WithoutBand(block);
    CopyFrame(moved.Moved(-move.dx, -move.dy), moved);
    for (const PixelRect& still : everything.Outside(move.to)) CopyFrame(still, still);
    std::swap(frame, spare);
    start = {};
  }

  // The pixels whose centres lie in the scene.
  PixelRect ScenePixels() const {
    const Rect scene = painter.SceneInPixels();
    const auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5f)); };
    return {edge(scene.min.x), edge(scene.min.y), edge(scene.max.x) - edge(scene.min.x),
            edge(scene.max.y) - edge(scene.min.y)};
  }

  // Where four corners, in order, make a rectangle along the axes.
  static std::optional<Rect> UprightRect(const Painter::Vertex* corners) {
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
    const bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                         (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    if (!upright || a.x == c.x || a.y == c.y) return std::nullopt;
    return Rect{{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}};
  }

  // The last piece from `from` up to `to` that hides all of `block`: an opaque upright rectangle over every pixel
  // centre of it. Nothing drawn before it would show.
  std::optional<size_t> CoverOf(const PixelRect& block, size_t from, size_t to) const {
    // Keeps clear of the ties between a pixel centre and an edge.
    constexpr float kMargin = 1.0f / 16;
    const std::vector<Painter::Piece>& pieces = painter.Pieces();
    const std::vector<PixelRect>& boxes = damage.Boxes();
    for (size_t k = std::min(to, pieces.size()); k-- > from;) {
      const Painter::Piece& piece = pieces[k];
      if (!painter.Batches()[piece.batch].opaque || piece.vertexCount != 4 || boxes[k].Intersection(block) != block) {
        continue;
      }
      const std::optional<Rect> rect = UprightRect(&painter.Vertices()[piece.firstVertex]);
      if (rect && rect->min.x + kMargin < block.x + 0.5f && rect->max.x - kMargin > block.x + block.width - 0.5f &&
          rect->min.y + kMargin < block.y + 0.5f && rect->max.y - kMargin > block.y + block.height - 0.5f) {
        return k;
      }
    }
    return std::nullopt;
  }

  // Paints the block afresh, with the pieces from `from` up to `to`: with every one, or with those that reach into
  // it. Pieces are drawn only within the scene; a block painted from the first piece is first filled with the
  // surround's colour. What an opaque piece hides is not drawn.
  void DrawBlock(const PixelRect& block, bool everyPiece, size_t from = 0, size_t to = SIZE_MAX) {
    const PixelRect inScene = block.Intersection(ScenePixels());
    bool fill = from == 0;
    if (inScene == block) {
      if (const std::optional<size_t> cover = CoverOf(block, from, to)) from = *cover, fill = false;
    }
    ForEachPart(block, [&](const PixelRect& part, int dx, int dy) {
      const SDL_Rect view{dx, dy, frameSize.width, frameSize.height};
      SDL_RenderSetViewport(renderer.get(), &view);
      const SDL_Rect whole{part.x, part.y, part.width, part.height};
      SDL_RenderSetClipRect(renderer.get(), &whole);
      if (fill) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
        SDL_RenderFillRect(renderer.get(), nullptr);
      }
      const PixelRect shown = part.Intersection(inScene);
      if (shown.Area() <= 0) return;
      const SDL_Rect clip{shown.x, shown.y, shown.width, shown.height};
      SDL_RenderSetClipRect(renderer.get(), &clip);
      DrawPieces(block, everyPiece, from, to);
    });
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);
  }

  void DrawPieces(const PixelRect& block, bool everyPiece, size_t from, size_t to) {
    const std::vector<Painter::Piece>& pieces = painter.Pieces();
    const std::vector<PixelRect>& boxes = damage.Boxes();
    to = std::min(to, pieces.size());
    for (size_t piece = 0, batchIndex = 0; batchIndex < painter.Batches().size(); ++batchIndex) {
      const Painter::Batch& batch = painter.Batches()[batchIndex];
      const size_t first = piece;
      while (piece < pieces.size() && pieces[piece].batch == batchIndex) ++piece;
      const int* indices = &painter.Indices()[batch.firstIndex];
      size_t indexCount = batch.indexCount;
      if (!everyPiece || first < from || piece > to) {
        chosen.clear();
        for (size_t k = std::max(first, from); k < std::min(piece, to); ++k) {
          if (!everyPiece && !boxes[k].Overlaps(block)) continue;
          const int* begin = &painter.Indices()[pieces[k].firstIndex];
          chosen.insert(chosen.end(), begin, begin + pieces[k].indexCount);
        }
        indices = chosen.data();
        indexCount = chosen.size();
      }
      if (indexCount == 0) continue;
      SDL_Texture* texture = textures.Texture(batch.texture);
      const Painter::Vertex& vertex = painter.Vertices()[batch.firstVertex];
      constexpr int kStride = sizeof(Painter::Vertex);
      SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (SDL_RenderGeometryRaw(renderer.get(), texture, &vertex.position.x, kStride,
                                reinterpret_cast<const SDL_Color*>(vertex.rgba), kStride, &vertex.uv.x, kStride,
                                static_cast<int>(batch.vertexCount), indices, static_cast<int>(indexCount),
                                sizeof(int)) != 0) {
        Log::Error("Cannot draw: {}", SDL_GetError());
      }
    }
  }

  // A touch arrives as the mouse, made from the first finger down.
  void OnPointer(Engine& engine, const SDL_Event& event) {
    PointerRouter& pointer = engine.Pointer();
    if (event.type == SDL_MOUSEMOTION) {
      lastPointer = ToWorld(engine, event.motion.x, event.motion.y);
      pointer.Move(lastPointer);
    } else if (event.type == SDL_MOUSEWHEEL) {
      pointer.Wheel(lastPointer, event.wheel.preciseY - event.wheel.preciseX);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
      lastPointer = ToWorld(engine, event.button.x, event.button.y);
      event.type == SDL_MOUSEBUTTONDOWN ? pointer.Press(lastPointer) : pointer.Release(lastPointer);
    }
  }

  void OnKey(KeyboardHandler& keyboard, const SDL_Event& event) const {
    if (event.type == SDL_TEXTINPUT) return keyboard.OnTyped(event.text.text);
    const SDL_Keysym key = event.key.keysym;
    if (key.sym == SDLK_BACKSPACE) keyboard.OnBackspace();
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL) keyboard.OnTyped(clipboard.GetText());
  }

  // A key that no text field takes goes to the developer's aids, in a copy that has them.
  static void OnFreeKey([[maybe_unused]] Engine& engine, [[maybe_unused]] const SDL_Event& event) {
#ifdef LUMENFALL_DEVELOPMENT_AIDS
    if (event.type == SDL_KEYDOWN && !event.key.repeat) engine.KeyPressed.Emit(SDL_GetKeyName(event.key.keysym.sym));
#endif
  }

  void OnEvent(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        // Uncovered, shown, restored, resized or moved to another display: what the window showed may be gone.
        showDue = true;
        engine.SetFocus(!(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
        break;
      case SDL_RENDER_DEVICE_RESET:
        Reset();
        break;
      case SDL_RENDER_TARGETS_RESET:
        frameKept = false;
        underCount = 0;
        showDue = true;
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (engine.HasFocus()) OnPointer(engine, event);
        break;
      case SDL_TEXTINPUT:
      case SDL_KEYDOWN:
        if (KeyboardHandler* keyboard = engine.Pointer().Keyboard()) {
          OnKey(*keyboard, event);
        } else {
          OnFreeKey(engine, event);
        }
        break;
    }
  }

  static void WaitForEvent(FrameClock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - FrameClock::now()).count();
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
  }

  // A fast mouse reports many moves a frame, and only the last of a run matters. A release ends the round, so that
  // every tap is followed by a frame before the next one is seen.
  void TakeEvents(Engine& engine) {
    SDL_Event event, next;
    if (!engine.HasFocus()) WaitForEvent(FrameClock::now() + kIdleWait);
    while (SDL_PollEvent(&event)) {
      const bool superseded = event.type == SDL_MOUSEMOTION &&
                              SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                              next.type == SDL_MOUSEMOTION;
      if (!superseded) OnEvent(engine, event);
      if (event.type == SDL_MOUSEBUTTONUP) return;
    }
  }

  VideoSystem video;
  SdlOwner<SDL_Window, SDL_DestroyWindow> window;
  SdlOwner<SDL_Renderer, SDL_DestroyRenderer> renderer;
  SdlTextures textures;
  Painter painter;
  Damage damage;
  SdlOwner<SDL_Texture, SDL_DestroyTexture> frame;
  // For moving pixels, or holding a picture of the first `underCount` pieces.
  SdlOwner<SDL_Texture, SDL_DestroyTexture> spare;
  PixelSize spareSize;
  size_t underCount = 0;
  PixelSize frameSize;
  // The kept frame holds the screen's pixel (x, y) at ((x + start.x) mod width, (y + start.y) mod height), so that
  // moving every pixel only moves where it starts.
  struct {
    int x = 0;
    int y = 0;
  } start;
  bool frameKept = false;
  // The window must show the frame again, even if it did not change.
  bool showDue = true;
  struct Presented {
    DateTime wall;
    FrameClock::time_point steady;
  };
  std::optional<Presented> lastPresent;
  std::vector<int> chosen;
  DesktopClipboard clipboard;
  Vec2 lastPointer;
  bool closed = false;
};

SdlWindow::SdlWindow(const std::string& title, std::optional<PixelSize> size, const std::string& iconFile)
    : m_state(std::make_unique<State>(title, size, false)) {
  if (const SurfaceOwner icon{IMG_Load(iconFile.c_str())}) SDL_SetWindowIcon(m_state->window.get(), icon.get());
}

SdlWindow::SdlWindow(PixelSize size) : m_state(std::make_unique<State>("", size, true)) {}

SdlWindow::~SdlWindow() = default;

PixelSize SdlWindow::Size() const { return m_state->Pixels(); }

Clipboard& SdlWindow::GetClipboard() const { return m_state->clipboard; }

// SDL shows the box only where the window's own desktop can; a window that nobody sees gets none. Its lines are not
// wrapped for it, so they are broken here between words.
void SdlWindow::ShowError(const std::string& title, const std::string& message) const {
  constexpr size_t kLineLength = 64;
  std::string lines;
  size_t lineStart = 0;
  for (const std::string_view word : Split(message, ' ')) {
    if (lines.size() > lineStart && lines.size() - lineStart + word.size() >= kLineLength) {
      lines += '\n';
      lineStart = lines.size();
    } else if (lines.size() > lineStart) {
      lines += ' ';
    }
    lines += word;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), m_state->window.get()) != 0) {
    Log::Warning("No message box: {}", SDL_GetError());
  }
}

void SdlWindow::Run(Engine& engine) {
  for (auto lastFrame = FrameClock::now(), due = lastFrame; m_state->TakeEvents(engine), !m_state->closed;) {
    const auto now = FrameClock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    if (!engine.HasFocus()) continue;
    engine.Step(elapsed.count());
    const bool shown = Present(engine);
    due = std::max(due + kShortestFrame, now);
    std::this_thread::sleep_until(due);
    // While nothing changes, frames come further apart; the pointer, a key or the window brings the next one at once.
    if (!shown) m_state->WaitForEvent(now + kStillFrameSpacing * kShortestFrame);
  }
  engine.SetFocus(false);
}

bool SdlWindow::Present(Engine& engine) {
  m_state->CheckForSleep(engine);
  if (!m_state->Draw(engine) && !m_state->showDue) return false;
  m_state->CopyWholeFrame();
  SDL_RenderPresent(m_state->renderer.get());
  m_state->showDue = false;
  return true;
}

void SdlWindow::Finish() {
  // Reading a pixel back cannot be answered before all the drawing before it is done.
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(m_state->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap SdlWindow::TakePicture(Engine& engine) {
  // A frame drawn here is not shown, so the next one must be.
  if (m_state->Draw(engine)) m_state->showDue = true;
  m_state->CopyWholeFrame();
  const auto [width, height] = Size();
  Bitmap picture{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
  if (SDL_RenderReadPixels(m_state->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           width * 4) != 0) {
    throw std::runtime_error(std::string("Cannot read the picture back: ") + SDL_GetError());
  }
  return picture;
}

void SdlWindow::SavePicture(Engine& engine, const std::string& file) {
  Bitmap picture = TakePicture(engine);
  const SurfaceOwner surface(
      OrThrow(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                 picture.width * 4, SDL_PIXELFORMAT_RGBA32),
              file));
  const SurfaceOwner opaque(OrThrow(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), file));
  if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) throw std::runtime_error(file + ": " + SDL_GetError());
}

}  // namespace Lumenfall
