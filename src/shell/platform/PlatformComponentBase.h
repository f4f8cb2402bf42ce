/*
 * Gives the rest of the game one object to call for platform operations, whatever backend does the
 * work. Every forwarding method goes through `Platform()`, so the first one called creates the
 * backend. The derived class supplies the advert requests and the handling of their replies, and
 * shares the callback map with `Login`. `ChangingClassName` has to run before the first forwarded
 * call if it is to matter.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "shell/platform/PlatformInterface.h"

namespace Lumenfall {

// The bridge's backend and waiting callbacks, and the operations that only pass through to the backend. No feature of
// the game calls those.
class PlatformComponentBase : public Behaviour {
 public:
  using Text = PlatformInterface::Text;

  // Implementations set `mClassName` here; a backend that already exists keeps the name it was
  // made with.
  virtual void ChangingClassName() = 0;
  virtual void EnterForeground() {}
  virtual void ShowAd(AdsType type, Text placeId, PlatformCallback callBack = {}) = 0;
  virtual void CloseAd(AdsType type) = 0;
  virtual void AdStatusListen(std::string_view data) = 0;
  virtual void OnVideoAdReward(std::string_view data) = 0;
  virtual void Login(PlatformCallback action);
  virtual void LoginData(std::string_view /*data*/) {}
  virtual void LogEvent(Text _event) { Platform().LogEvent(_event); }
  virtual void LogEvent_XSYD(Text _event) { Platform().LogEvent_XSYD(_event); }
  virtual void SentVantrelEvent(Text eventName, Text values) { Platform().SentVantrelEvent(eventName, values); }

  void InitSdk(int type) { Platform().InitSdk(type); }
  void HideLogo() { Platform().HideLogo(); }
  void Vibrate(int time) { Platform().Vibrate(time); }
  bool IsIphoneX() { return Platform().IsIphoneX(); }
  void CheckVersion() { Platform().CheckVersion(); }
  bool IsVisitor() { return Platform().IsVisitor(); }
  void ToShare(Text title, Text content, Text url) { Platform().ToShare(title, content, url); }
  bool JoinQQGroup(Text key) { return Platform().JoinQQGroup(key); }
  void Rate() { Platform().Rate(); }
  void CopyToClipboard(Text input) { Platform().CopyToClipboard(input); }
  std::string GetAbTestKeyValue(Text key, Text defaultValue) { return Platform().GetAbTestKeyValue(key, defaultValue); }
  void DownloadApp(Text url) { Platform().DownloadApp(url); }
  int GetVersionCode() { return Platform().GetVersionCode(); }
  void exitGame() { Platform().exitGame(); }
  void OnLoginOut() { Platform().OnLoginOut(); }
  std::string GetIDFVAndUA() { return Platform().GetIDFVAndUA(); }
  std::string GetChannel();
  std::string GetDeviceId();
  void SentTeaEvent(Text eventName, const std::map<std::string, std::string>& parameters);
  static bool IsIpad(std::string_view deviceModel);

 protected:
  // Made on first use.
  PlatformInterface& Platform();

  // Callbacks waiting for an answer, under "AD_" plus the placement for adverts and "Login" for
  // the login.
  std::map<std::string, PlatformCallback> mCallBacks;
  // Set when an advert is asked for and cleared by a final reply, whichever placement that reply
  // names.
  bool mIsShowingAd = false;
  // A view that owns nothing: point it only at text that lasts, such as a constant.
  std::string_view mClassName = kAndroidBridgeClass;

 private:
  // Null until `Platform()` is first called, so go through that method and not through this
  // pointer.
  std::unique_ptr<PlatformInterface> mPlatform;
  // The last answers of the backend, kept once they are not empty.
  std::string channel;
  std::string deviceId;
};

}  // namespace Lumenfall
