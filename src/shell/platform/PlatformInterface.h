#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "shell/platform/AdsType.h"

namespace Lumenfall {

// The scene object to which the other side addresses its replies, and the Android class that takes the calls.
inline constexpr std::string_view kPlatformObject = "Platform";
inline constexpr std::string_view kAndroidBridgeClass = "com.lumenfall.GameBridge";

// The text of a reply about an advert, as the other side writes it.
std::string AdReplyText(AdsType type, CallBackStatus status, std::string_view placeId);

// The backend of the platform bridge. This base is a platform with no services, on which every advert succeeds at once.
class PlatformInterface {
 public:
  using Text = const std::string&;

  virtual ~PlatformInterface() = default;

  virtual void ShowAd(AdsType type, Text placeId);
  virtual void CloseAd(AdsType) {}

  // No feature of the game uses the rest.
  virtual void ShowAd(AdsType, Text /*placeId*/, int /*px*/, int /*py*/) {}
  virtual void InitSdk(int /*type*/) {}
  virtual void HideLogo() {}
  virtual void Vibrate(int /*time*/) {}
  virtual void CheckVersion() {}
  virtual bool IsIphoneX() { return false; }
  virtual std::string GetChannel() { return {}; }
  virtual std::string GetDeviceId() { return {}; }
  virtual void Login(int /*type*/) {}
  virtual void LoginData(Text /*data*/) {}
  virtual bool IsVisitor() { return false; }
  virtual void SubmitScore(int /*score*/) {}
  virtual void OpenLeaderboards() {}
  virtual void ToShare(Text /*title*/, Text /*content*/, Text /*url*/) {}
  virtual std::string GetAbTestKeyValue(Text /*key*/, Text defaultValue) { return defaultValue; }
  virtual void SentTeaEvent(Text /*eventName*/, Text /*values*/) {}
  virtual void SentVantrelEvent(Text /*eventName*/, Text /*values*/) {}
  virtual void NormalJniMethod(Text /*fullName*/, Text /*typeName*/, const std::vector<BridgeValue>& /*parameters*/) {}
  virtual void LogEvent(Text /*_event*/) {}
  virtual void LogEvent_XSYD(Text /*_event*/) {}
  virtual void Rate() {}
  virtual bool JoinQQGroup(Text /*key*/) { return false; }
  virtual void CopyToClipboard(Text /*input*/) {}
  virtual void DownloadApp(Text /*url*/) {}
  virtual void OnCheckHotfix() {}
  virtual int GetVersionCode() { return 0; }
  virtual void exitGame() {}
  virtual void OnLoginOut() {}
  virtual std::string GetIDFVAndUA() { return {}; }
};

}  // namespace Lumenfall
