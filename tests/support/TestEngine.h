#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Clipboard.h"

namespace Lumenfall {

// A folder that is empty at first and gone afterwards.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return m_path; }
  // Makes the folders on the way.
  void Write(const std::string& relativePath, const std::string& content) const;

 private:
  std::string m_path;
};

// While it lives, draws give the scripted values in order, and seeded ones once those run out.
class ScriptedRandom : public SeededRandom {
 public:
  ScriptedRandom() : SeededRandom(1) {}

  int Integer(int from, int to) override;
  float Fraction() override;

  std::deque<int> integers;
  std::deque<float> fractions;

 private:
  RandomScope m_scope{*this};
};

// While it lives, it collects the warnings and errors.
struct LoggedLines {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  Log::Capture capture{[this](Log::Level level, std::string_view line) {
    if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).emplace_back(line);
  }};
};

// An engine with an empty scene, no window and a manual clock.
struct TestEngine {
  static constexpr float kFrame = 1.0f / 60;

  explicit TestEngine(const std::string& assetRoot = LUMENFALL_ASSET_DIR)
      : engine({assetRoot, {750, 1334}, clock, random, audio, bridge, clipboard}) {}

  void Frames(int count = 1);
  void Advance(float seconds);

  ManualClock clock;
  SeededRandom random{1};
  AudioDevice audio;
  AndroidBridge bridge;
  Clipboard clipboard;
  Engine engine;
};

}  // namespace Lumenfall
