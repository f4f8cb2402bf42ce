#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

// The publisher's remote analytics, remote configuration and toolbox, reached by name through the Android bridge.
// Nothing in the game calls them. On the device each makes its Android call; elsewhere it keeps the quiet default.
namespace Lumenfall {

struct OVRemoteAnalyticsConfig {
  std::string appKey;
  std::string secretKey;
  std::string channel;
};

struct OVRemoteAnalytics {
  static constexpr char SDK_VERSION[] = "1.0.4";
  static constexpr char SCHEDULE_TYPE_NEW_USER_LIFE_TIME[] = "NEW_USER_LIFE_TIME";

  static void init(const OVRemoteAnalyticsConfig& config);
  static void schedule(const std::string& scheduleType, const std::string& scheduleValue);
  static void sendEvent(const std::string& eventName);
  static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& paramsDict);
  static void printSDKVersion();
};

struct OrvikRemoteConfig {
  static constexpr char SDK_VERSION[] = "1.1.4";
  // Raised when the Android side reports new values.
  static inline Signal<> onConfigUpdated;

  static void initByAppKey(const std::string& appKey);
  static void fetchConfig();
  static void active();
  static void setDefaults(const std::map<std::string, std::string>& defaults);
  static std::optional<std::string> getStringByKey(const std::string& key);
  static std::optional<bool> getBooleanByKey(const std::string& key);
  static std::optional<int> getIntByKey(const std::string& key);
  static std::optional<double> getDoubleByKey(const std::string& key);
  static void openDebugLog();
};

struct OrvikToolboxSDK {
  static constexpr char SDK_VERSION[] = "1.3.0";
  static inline Signal<> onShareComplete;

  static void vibrateHeavy() {}
  static void vibrateMedium() {}
  static void vibrateLight() {}
  static void shareWithText(const std::string& text);
  static void shareWithUrl(const std::string& url);
  static void shareWithImage(const std::string& imagePath);
  static void shareWithTitleAndUrl(const std::string& title, const std::string& url);
  static std::string getPackageName() { return {}; }
  static std::string getAppVersionName() { return {}; }
  static std::string getAppVersionCode() { return {}; }
};

// Sends the services to the Android side, or keeps them quiet as they start. The game never sends them there.
void SetPublisherServicesOnDevice(bool onDevice);

}  // namespace Lumenfall
