#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "shell/platform/AdsType.h"

namespace Lumenfall {

// Stands in for the Android side on a desktop. It shows nothing, and answers on the next frame that an interstitial or
// a video was watched to its end.
class DesktopAndroid : public AndroidBridge {
 public:
  struct RecordedCall {
    std::string className;
    std::string method;
    std::vector<BridgeValue> arguments;
  };

  BridgeValue Call(std::string_view className, std::string_view method,
                   const std::vector<BridgeValue>& arguments) override;

  // Answers a rewarded video now: the way to give a late answer to one that `VideoAnswer` left open.
  void AnswerVideo(CallBackStatus status);
  // Sends any text to the game's `OnVideoAdReward`.
  void SendAdReply(std::string text);

  int TimesShown(AdsType type) const;
  bool BannerVisible() const { return m_bannerVisible; }

  // How rewarded videos end from now on; empty for no answer.
  std::optional<CallBackStatus> VideoAnswer = CallBackStatus::CALL_SUCCESS;
  // Oldest first.
  std::vector<RecordedCall> Calls;

 private:
  bool m_bannerVisible = false;
};

}  // namespace Lumenfall
