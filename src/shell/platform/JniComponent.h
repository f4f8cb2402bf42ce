/*
 * Turns each platform operation into a static call by name on one Android class. Operations
 * without a result use `Call` and ignore the answer; those with one use `Ask` and fall back to a
 * neutral value when no answer of the right type comes. What is not overridden here, such as
 * `GetDeviceId` or `Rate`, keeps the empty behaviour of `PlatformInterface`.
 */
#pragma once

#include "shell/platform/AndroidClass.h"
#include "shell/platform/PlatformInterface.h"

namespace Lumenfall {

// The backend that hands each operation to the Android bridge class.
class JniComponent : public PlatformInterface {
 public:
  // Only a view of the name is kept, so its text must outlive this object.
  explicit JniComponent(std::string_view className) : mAndroidObject{className} {}

  using PlatformInterface::ShowAd;
  // The enum goes over as its number, so AT_RewardVideo arrives as 4. Renumbering `AdsType` would
  // change what the other side is asked for.
  void ShowAd(AdsType type, Text placeId) override { mAndroidObject.Call("showAd", {static_cast<int>(type), placeId}); }
  void CloseAd(AdsType type) override { mAndroidObject.Call("closeAd", {static_cast<int>(type)}); }

  void InitSdk(int type) override { mAndroidObject.Call("initSdk", {type}); }
  void HideLogo() override { mAndroidObject.Call("hideLogo"); }
  void Vibrate(int time) override { mAndroidObject.Call("vibrate", {time}); }
  std::string GetChannel() override { return mAndroidObject.Ask<std::string>("getChannel").value_or(""); }
  void Login(int type) override { mAndroidObject.Call("onLogin", {type}); }
  bool IsVisitor() override { return mAndroidObject.Ask<bool>("isVisitor").value_or(false); }
  void ToShare(Text title, Text content, Text url) override { mAndroidObject.Call("toShare", {title, content, url}); }
  // The caller's default comes back when the other side gives no string. An empty string is an
  // answer and is returned as it is.
  std::string GetAbTestKeyValue(Text key, Text defaultValue) override {
    return mAndroidObject.Ask<std::string>("getAbTestKeyValue", {key, defaultValue}).value_or(defaultValue);
  }
  void SentTeaEvent(Text eventName, Text values) override { mAndroidObject.Call("sentTeaEvent", {eventName, values}); }
  void SentVantrelEvent(Text eventName, Text values) override {
    mAndroidObject.Call("sentVantrelEvent", {eventName, values});
  }
  bool JoinQQGroup(Text key) override { return mAndroidObject.Ask<bool>("joinQQGroup", {key}).value_or(false); }
  void CopyToClipboard(Text input) override { mAndroidObject.Call("copyTextToClipboard", {input}); }
  // The address is not passed on; the other side gets the bare call.
  void DownloadApp(Text /*url*/) override { mAndroidObject.Call("OnDownloadApp"); }
  void OnCheckHotfix() override { mAndroidObject.Call("OnCheckHotfix"); }
  int GetVersionCode() override { return mAndroidObject.Ask<int>("getVersionCode").value_or(0); }
  void exitGame() override { mAndroidObject.Call("exitGame", {0}); }
  void OnLoginOut() override { mAndroidObject.Call("OnLoginOut"); }
  // The event's name serves as its label too.
  void LogEvent_XSYD(Text _event) override { mAndroidObject.Call("onEvent", {_event, _event}); }

 private:
  AndroidClass mAndroidObject;
};

}  // namespace Lumenfall
