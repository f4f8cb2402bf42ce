#pragma once

#include <string>
#include <string_view>

#include "shell/platform/PlatformInterface.h"

// Records and names kept for services the game does not run: version checks, layers, an iOS backend.
namespace Lumenfall {

struct BuildInfo {
  std::string GameVersion;
  int InternalGameVersion = 0;
  std::string CheckVersionUrl;
  std::string StandaloneAppUrl;
  std::string IosAppUrl;
  std::string AndroidAppUrl;
};

struct VersionInfo {
  bool ForceGameUpdate = false;
  std::string LatestGameVersion;
  int InternalGameVersion = 0;
  int InternalResourceVersion = 0;
  std::string GameUpdateUrl;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;
};

// The scene draws in tree order and has no layers, so the numbers are fixed here rather than looked up.
namespace Constant::Layer {
inline constexpr std::string_view DefaultLayerName = "Default";
inline constexpr int DefaultLayerId = 0;
inline constexpr std::string_view UILayerName = "UI";
inline constexpr int UILayerId = 5;
}  // namespace Constant::Layer

// An iOS backend would keep every default of the base.
class IOSComponet : public PlatformInterface {};

}  // namespace Lumenfall
