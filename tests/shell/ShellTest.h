#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/Framework.h"
#include "framework/FrameworkComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/GameEntry.h"
#include "shell/platform/DesktopAndroid.h"
#include "support/TestEngine.h"

namespace Lumenfall {

// Notes every file it is asked to play, with how.
struct NotingAudio : AudioDevice {
  struct Played {
    std::string file;
    Playback playback;
    bool stopped = false;
    float fadeOutSeconds = 0;
  };
  Voice Play(const std::string& file, const Playback& playback) override {
    played.push_back({file, playback});
    return static_cast<Voice>(played.size());
  }
  bool IsPlaying(Voice voice) const override { return !played.at(voice - 1).stopped; }
  void Stop(Voice voice, float fadeOutSeconds) override {
    played.at(voice - 1).stopped = true;
    played.at(voice - 1).fadeOutSeconds = fadeOutSeconds;
  }

  std::vector<Played> played;
};

// The framework on an engine whose Android side is the desktop stand-in, with the registry entries that the shell's
// services read. Errors that a test does not take fail it.
class ShellTest : public testing::Test {
 protected:
  ShellTest() { Start(); }
  ~ShellTest() override { Stop(); }
  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  // Ends the game as a kill would, and launches it again on the same save.
  void Restart() {
    Stop();
    Start();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(TestEngine::kFrame);
      engine->Step(TestEngine::kFrame);
    }
  }
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  TempFolder assets;
  TempFolder data;
  LoggedLines log;
  ManualClock clock;
  SeededRandom random{1};
  NotingAudio audio;
  DesktopAndroid android;
  Clipboard clipboard;
  std::optional<Engine> engine;
  Tracked owner;

 private:
  void Start() {
    assets.Write("Assets/Project/Localization/English.txt", "");
    engine.emplace(Platform{assets.Path(), {750, 1334}, clock, random, audio, android, clipboard});
    CreateFramework(SceneRoot(), {data.Path(), Language::English});
    GameEntry::Event = &FrameworkComponent::Require<EventComponent>();
    GameEntry::Setting = &FrameworkComponent::Require<SettingComponent>();
    GameEntry::Sound = &FrameworkComponent::Require<SoundComponent>();
  }
  void Stop() {
    GameEntry::Event = nullptr;
    GameEntry::Setting = nullptr;
    GameEntry::Sound = nullptr;
    engine.reset();
  }
};

}  // namespace Lumenfall
