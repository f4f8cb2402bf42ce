/*
 * Keeps a log of the calls made to the Android side and turns the advert calls among them into
 * state and replies. `Call` records first, then acts on that record: banner calls switch a flag,
 * while interstitial and video calls send a reply text to the game's platform object.
 * `AnswerVideo` and `Call` share `SendAdReply`, so a late answer takes the same way back as a
 * prompt one.
 */
#include "shell/platform/DesktopAndroid.h"

#include <algorithm>

#include "shell/ads/Adverts.h"
#include "shell/platform/PlatformInterface.h"

namespace Lumenfall {
namespace {

// The first argument must hold an int equal to the type's number; a call without arguments never
// matches.
bool Is(const DesktopAndroid::RecordedCall& call, std::string_view method, AdsType type) {
  return call.method == method && !call.arguments.empty() && call.arguments[0] == BridgeValue(static_cast<int>(type));
}

}  // namespace

BridgeValue DesktopAndroid::Call(std::string_view className, std::string_view method,
                                 const std::vector<BridgeValue>& arguments) {
  Calls.push_back({std::string(className), std::string(method), arguments});
  // This refers into `Calls`, so nothing below may record another call while it is in use.
  const RecordedCall& call = Calls.back();
  if (Is(call, "showAd", AdsType::AT_Banner_Bottom)) m_bannerVisible = true;
  if (Is(call, "closeAd", AdsType::AT_Banner_Bottom)) m_bannerVisible = false;
  if (Is(call, "showAd", AdsType::AT_Interstitial)) {
    // The reply names the game's own placement, not the one in the arguments, so only a callback
    // waiting under that placement is found.
    SendAdReply(AdReplyText(AdsType::AT_Interstitial, CallBackStatus::CALL_SUCCESS, Adverts::kInterstitialPlacement));
  }
  // With `VideoAnswer` empty the request is only recorded and its callback goes on waiting.
  if (Is(call, "showAd", AdsType::AT_RewardVideo) && VideoAnswer) AnswerVideo(*VideoAnswer);
  return {};
}

void DesktopAndroid::AnswerVideo(CallBackStatus status) {
  SendAdReply(AdReplyText(AdsType::AT_RewardVideo, status, Adverts::kVideoPlacement));
}

void DesktopAndroid::SendAdReply(std::string text) {
  Send({std::string(kPlatformObject), "OnVideoAdReward", std::move(text)});
}

int DesktopAndroid::TimesShown(AdsType type) const {
  return static_cast<int>(std::ranges::count_if(Calls, [type](const auto& call) { return Is(call, "showAd", type); }));
}

}  // namespace Lumenfall
