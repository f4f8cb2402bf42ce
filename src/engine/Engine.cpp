/*
 * Builds the parts of a running game and passes control through them one frame at a time. Step
 * turns the seconds it is given into game time, which the scene's phases and the scheduler then
 * share. Without focus Step does nothing, so SetFocus decides whether time passes at all. Code
 * elsewhere reaches the running engine through Current.
 */
#include "engine/Engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/draw/Fonts.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/templates/AssetLibrary.h"
#include "engine/time/Scheduler.h"

namespace Lumenfall {
namespace {

// Between two frames, more wall-clock time than this was not spent playing.
constexpr double kLeapSeconds = 3;

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(const Platform& platform)
    : m_platform(platform),
      m_randomScope(platform.random),
      m_now(platform.clock.Now()),
      m_assets(std::make_unique<AssetLibrary>(AssetFolders{platform.assetRoot})),
      m_scene(std::make_unique<Scene>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_pointer(std::make_unique<PointerRouter>(m_scene->Root())) {
  if (g_current) throw std::logic_error("An engine is already running.");
  // Made here and not in the initialiser list, because m_fonts is declared before the m_assets
  // that it needs.
  m_fonts = std::make_unique<Fonts>(m_assets->FileOf(m_assets->Folders().fonts));
  SetResolution(platform.screen);
  // Set last: if anything above throws, no destructor runs to clear it again.
  g_current = this;
}

// Routines go before the nodes that their locals may refer to.
Engine::~Engine() {
  m_scheduler.reset();
  m_scene.reset();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No engine is running.");
  return *g_current;
}

Node& Engine::Root() const { return m_scene->Root(); }

void Engine::Step(float seconds) {
  if (!m_focus) return;
  if (std::abs(SecondsBetween(m_now, m_platform.clock.Now())) > kLeapSeconds) {
    SetFocus(false);
    SetFocus(true);
    seconds = 0;
  }
  m_now = m_platform.clock.Now();
  // The limit applies before the speed: a frame of 1 second at speed 2 counts as 0.25 * 2 = 0.5
  // seconds.
  m_deltaTime = std::clamp(seconds, 0.0f, kLongestFrame) * m_gameSpeed;
  m_gameTime += m_deltaTime;

  m_scheduler->BeginFrame();
  DeliverReplies();
  m_scene->RunStarts();
  // What is left of the backlog waits for the next frame. The tolerance still runs a step that
  // rounding left a hair short.
  for (m_fixedBacklog += m_deltaTime; m_fixedBacklog + kTimeTolerance >= kFixedStep; m_fixedBacklog -= kFixedStep) {
    m_scene->Run(Phase::Fixed);
  }
  m_scene->Run(Phase::Update);
  m_scheduler->Advance(m_deltaTime);
  m_scene->Run(Phase::Late);
  m_pointer->DropLostDrag();
  FrameEnding.Emit();
  m_scene->EndFrame();
}

void Engine::SetFocus(bool focus) {
  if (focus == m_focus) return;
  m_focus = focus;
  if (focus) {
    // Time spent without focus must not look like a leap to the next Step.
    m_now = m_platform.clock.Now();
  } else {
    m_pointer->Cancel();
  }
  m_platform.audio.Suspend(!focus);
  m_scene->NotifyFocus(focus);
  FocusChanged.Emit(focus);
}

void Engine::SetGameSpeed(float speed) {
  // Written as a negation so that not-a-number is refused too.
  if (!(speed > 0) || !std::isfinite(speed)) {
    throw std::invalid_argument(fmt::format("A game speed of {} cannot be: it must be above 0.", speed));
  }
  m_gameSpeed = speed;
}

void Engine::SetResolution(PixelSize resolution) {
  m_resolution = resolution;
  // The width stays at 750 units and the height follows the proportions: 1080 by 2160 pixels give
  // 750 * 2160 / 1080 = 1500 units, within the limits.
  const float height = std::round(kDesignSize.x * resolution.height / std::max(resolution.width, 1));
  Root().SetSizeDelta({kDesignSize.x, std::clamp(height, kDesignSize.y, kTallestDesign)});
}

void Engine::DeliverReplies() {
  for (const AndroidBridge::Reply& reply : m_platform.bridge.TakeReplies()) {
    const Node* object = Root().Find(reply.object);
    if (!object) Log::Warning("The Android side sent '{}' to '{}', which is not there.", reply.method, reply.object);
    for (size_t i = 0; object && i < object->Behaviours().size(); ++i) {
      object->Behaviours()[i]->OnMessage(reply.method, reply.text);
    }
  }
}

}  // namespace Lumenfall
