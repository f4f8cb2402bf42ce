/*
 * Applies the stored settings once, on entry, and leaves for ProcedureSplash on the next update.
 * All the work is done inside OnEnter, so there is nothing to wait for. The settings come from
 * GameEntry::Setting and go to the engine, the resource component and the sound groups, while the
 * resolution is worked out from the screen's size alone.
 */
#include "app/procedures/ProcedureLaunch.h"

#include "app/procedures/ProcedureSplash.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/GameEntry.h"
#include "shell/sound/SoundExtension.h"

namespace Lumenfall {
namespace {

constexpr int kDefaultQualityLevel = 5;
// Computed in single precision, as the stored resolutions of earlier versions were.
constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;
constexpr float kDesignRatio = kDesignHeight / kDesignWidth;

constexpr const char* kGroups[] = {SoundExtension::kMusicGroup, SoundExtension::kSoundGroup,
                                   SoundExtension::kUISoundGroup};

// Chinese and any name not listed here share the last variant, so the result is never empty. The
// views point at literals and stay valid.
std::string_view VariantOf(std::string_view language) {
  if (language == "English") return "en-us";
  if (language == "Traditional") return "zh-tw";
  return "zh-cn";
}

}  // namespace

void ProcedureLaunch::OnEnter() {
  Engine::Current().MultiTouch = false;
  InitCurrentVariant();
  InitQualitySettings();
  InitSoundSettings();
  InitScreenResolution();
}

void ProcedureLaunch::OnUpdate(float) { ChangeState<ProcedureSplash>(); }

void ProcedureLaunch::InitCurrentVariant() {
  GameEntry::Resource->SetCurrentVariant(std::string(VariantOf(CurrentLanguageName())));
  Log::Info("Init current variant complete.");
}

void ProcedureLaunch::InitQualitySettings() {
  // The default of 5 applies while no level is stored.
  Engine::Current().QualityLevel = GameEntry::Setting->GetInt("Setting.QualityLevel", kDefaultQualityLevel);
  Log::Info("Init quality settings complete.");
}

void ProcedureLaunch::InitSoundSettings() {
  // The music group may be absent, in which case only its mute step is passed over; the stored
  // settings are then applied to all three groups.
  if (SoundGroup* music = GameEntry::Sound->GetSoundGroup(SoundExtension::kMusicGroup)) {
    music->SetMute(GameEntry::Setting->GetBool("Setting.MusicMuted"));
  }
  for (const char* group : kGroups) SoundExtension::ApplyStoredSettings(group);
  Log::Info("Init sound settings complete.");
}

// Keeps the result from being wider than the design's shape. A 1080x1920 screen has a ratio of
// 1.7778, below 1334/750 = 1.7787, so the height stays and the width becomes 1920 * 750 / 1334,
// cut to 1079. A 1080x2400 screen has 2.2222, so the width becomes 750 and the height 1666. The
// casts cut fractions off, and the width must not be zero.
PixelSize ProcedureLaunch::FitToDesign(PixelSize screen) {
  const float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  if (ratio < kDesignRatio) {
    return {static_cast<int>(static_cast<float>(screen.height) * kDesignWidth / kDesignHeight), screen.height};
  }
  return {static_cast<int>(kDesignWidth), static_cast<int>(ratio * kDesignWidth)};
}

void ProcedureLaunch::InitScreenResolution() {
  Engine& engine = Engine::Current();
  const PixelSize screen = engine.Screen();
  Log::Info("屏幕分辨率设置前:{}:{}", screen.width, screen.height);
  // This test only picks the log line; FitToDesign makes the same comparison for itself.
  const bool narrow = static_cast<float>(screen.height) / static_cast<float>(screen.width) < kDesignRatio;
  if (narrow) {
    Log::Info("分辨率（1）");
  } else {
    Log::Info("分辨率（2）");
  }
  const PixelSize fitted = FitToDesign(screen);
  Log::Info("屏幕分辨率设置:{}:{}", fitted.width, fitted.height);
  engine.SetResolution(fitted);
  Log::Info("屏幕分辨率设置后:{}:{}", engine.Resolution().width, engine.Resolution().height);
}

}  // namespace Lumenfall
