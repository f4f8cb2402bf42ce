#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/time/Clock.h"

namespace Lumenfall {

class AndroidBridge;
class AssetLibrary;
class AudioDevice;
class Clipboard;
class Fonts;
class Node;
class PointerRouter;
class Scene;
class Scheduler;

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

// The scene is always kDesignSize.x units wide, and from kDesignSize.y to kTallestDesign units high.
inline constexpr Vec2 kDesignSize{750, 1334};
inline constexpr float kTallestDesign = 1666;

// All that an engine gets from outside. The devices outlive it.
struct Platform {
  std::string assetRoot;
  PixelSize screen;
  Clock& clock;
  RandomSource& random;
  AudioDevice& audio;
  AndroidBridge& bridge;
  Clipboard& clipboard;
};

// Runs one scene, frame by frame. It does not know whether anybody draws it. There is one at a time.
class Engine {
 public:
  // A longer frame counts as this long.
  static constexpr float kLongestFrame = 0.25f;

  explicit Engine(const Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // One frame: replies of the Android side, starts, fixed steps, updates, routines and tweens, late updates,
  // FrameEnding, layout. If the wall clock has leapt since the last one, as after the machine slept, focus is first
  // lost at the old time and regained at the new.
  void Step(float seconds);

  // Focus is lost exactly when frames stop. Tells every behaviour, then emits FocusChanged.
  void SetFocus(bool focus);
  bool HasFocus() const { return m_focus; }

  // The last chance to change anything in a frame.
  Signal<> FrameEnding;
  Signal<bool> FocusChanged;
#ifdef LUMENFALL_DEVELOPMENT_AIDS
  // Keys pressed while no text field has the keyboard, by their names on the keyboard ("G", "Keypad -").
  Signal<std::string_view> KeyPressed;
#endif

  // Gives the text of a key that a template names.
  std::function<std::string(std::string_view key)> Translate = [](std::string_view key) { return std::string(key); };

  PixelSize Screen() const { return m_platform.screen; }
  // Gives the scene these proportions. It is drawn as large as the window allows, whatever the numbers.
  void SetResolution(PixelSize resolution);
  PixelSize Resolution() const { return m_resolution; }

  // Kept for the launch settings: there is one quality of drawing and one pointer.
  int QualityLevel = 0;
  bool MultiTouch = false;

  // How many seconds of game time a second of frames makes: 1 unless set. The frame time, fixed steps, routines and
  // tweens all follow it. It stays above 0, since loads and saves wait on game time too; anything else throws
  // std::invalid_argument.
  float GameSpeed() const { return m_gameSpeed; }
  void SetGameSpeed(float speed);

  float DeltaTime() const { return m_deltaTime; }
  double GameTime() const { return m_gameTime; }
  DateTime Now() const { return m_now; }

  const Platform& GetPlatform() const { return m_platform; }
  Node& Root() const;
  Scheduler& GetScheduler() const { return *m_scheduler; }
  AssetLibrary& Assets() const { return *m_assets; }
  Fonts& GetFonts() const { return *m_fonts; }
  PointerRouter& Pointer() const { return *m_pointer; }

 private:
  void DeliverReplies();

  Platform m_platform;
  RandomScope m_randomScope;
  PixelSize m_resolution;
  DateTime m_now;
  double m_gameTime = 0;
  double m_fixedBacklog = 0;
  float m_deltaTime = 0;
  float m_gameSpeed = 1;
  bool m_focus = true;
  std::unique_ptr<Fonts> m_fonts;
  std::unique_ptr<AssetLibrary> m_assets;
  std::unique_ptr<Scene> m_scene;
  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<PointerRouter> m_pointer;
};

}  // namespace Lumenfall
