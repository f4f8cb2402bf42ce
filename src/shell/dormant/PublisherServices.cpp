/*
 * Forwards the publisher's calls by method name to three Android classes, as long as one shared
 * switch is on. With the switch off the bridge is not touched: commands do nothing beyond their
 * log lines, and getters answer with an empty optional. The switch is read at each call, so it has
 * to be on before init, since an earlier call is not repeated later.
 */
#include "shell/dormant/PublisherServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "shell/platform/AndroidClass.h"

namespace Lumenfall {
namespace {

bool g_onDevice = false;

constexpr AndroidClass kAnalytics{"com.lumenfall.publisher.RemoteAnalytics"};
constexpr AndroidClass kConfig{"com.lumenfall.publisher.RemoteConfig"};
constexpr AndroidClass kToolbox{"com.lumenfall.publisher.Toolbox"};
// The Android classes take the current activity first; the bridge stands for it by this name.
const BridgeValue kActivity = std::string("currentActivity");

// The Android side answers a getter with the value's text, or with nothing.
template <class Value>
std::optional<Value> Ask(const char* method, const std::string& key) {
  // Empty rather than a default value, so a caller can tell "no answer" from false, 0 or an empty
  // text.
  if (!g_onDevice) return std::nullopt;
  return kConfig.Ask<Value>(method, {key});
}

}  // namespace

void SetPublisherServicesOnDevice(bool onDevice) { g_onDevice = onDevice; }

void OVRemoteAnalytics::init(const OVRemoteAnalyticsConfig& config) {
  // Comes before the check, so the version is logged with the switch off too.
  printSDKVersion();
  if (g_onDevice) kAnalytics.Call("init", {kActivity, config.appKey, config.secretKey, config.channel});
}

void OVRemoteAnalytics::schedule(const std::string& scheduleType, const std::string& scheduleValue) {
  if (g_onDevice) kAnalytics.Call("schedule", {scheduleType, scheduleValue});
}

// Both overloads call the same Android method name; the number of arguments tells them apart.
void OVRemoteAnalytics::sendEvent(const std::string& eventName) {
  if (g_onDevice) kAnalytics.Call("sendEvent", {eventName});
}

// The bridge carries plain values, so the map crosses as JSON text for the Android side to put into its hash map.
void OVRemoteAnalytics::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& paramsDict) {
  // dump() throws on text that is not valid UTF-8. It runs only with the switch on, so such text
  // goes unnoticed elsewhere.
  if (g_onDevice) kAnalytics.Call("sendEvent", {eventName, nlohmann::json(paramsDict).dump()});
}

void OVRemoteAnalytics::printSDKVersion() { Log::Info("[OVRemoteAnalytics] sdk version:{}", SDK_VERSION); }

void OrvikRemoteConfig::initByAppKey(const std::string& appKey) {
  if (g_onDevice) kConfig.Call("init", {kActivity, appKey});
}

void OrvikRemoteConfig::fetchConfig() {
  if (g_onDevice) kConfig.Call("fetchConfig");
}

void OrvikRemoteConfig::active() {
  if (g_onDevice) kConfig.Call("active");
}

void OrvikRemoteConfig::setDefaults(const std::map<std::string, std::string>& defaults) {
  // The values are text whatever they mean: an entry adCd with "100" crosses as {"adCd":"100"},
  // with the number in quotes.
  if (g_onDevice) kConfig.Call("setDefaultsByJson", {nlohmann::json(defaults).dump()});
}

// The four getters differ only in the Android method they name and the type they ask for, which
// must fit each other.
std::optional<std::string> OrvikRemoteConfig::getStringByKey(const std::string& key) {
  return Ask<std::string>("getString", key);
}
std::optional<bool> OrvikRemoteConfig::getBooleanByKey(const std::string& key) { return Ask<bool>("getBoolean", key); }
std::optional<int> OrvikRemoteConfig::getIntByKey(const std::string& key) { return Ask<int>("getInt", key); }
std::optional<double> OrvikRemoteConfig::getDoubleByKey(const std::string& key) {
  return Ask<double>("getDouble", key);
}

void OrvikRemoteConfig::openDebugLog() {
  if (g_onDevice) kConfig.Call("openDebugLog");
}

// These three only write to the log, whichever way the switch stands.
void OrvikToolboxSDK::shareWithText(const std::string& text) { Log::Info("share text: {}", text); }
void OrvikToolboxSDK::shareWithUrl(const std::string& url) { Log::Info("share url: {}", url); }
void OrvikToolboxSDK::shareWithImage(const std::string& imagePath) { Log::Info("share image: {}", imagePath); }

// The one share that reaches Android. With the switch off it does nothing and, unlike the three
// above, logs nothing.
void OrvikToolboxSDK::shareWithTitleAndUrl(const std::string& title, const std::string& url) {
  if (g_onDevice) kToolbox.Call("shareWithTitleAndUrl", {kActivity, title, url});
}

}  // namespace Lumenfall
