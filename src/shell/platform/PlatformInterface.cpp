/*
 * Writes advert replies as text and, for a platform without adverts, feeds a successful one
 * straight back to the platform component.
 */
#include "shell/platform/PlatformInterface.h"

#include <fmt/core.h>

#include "shell/platform/PlatformComponent.h"

namespace Lumenfall {

// A rewarded video that succeeds at "home" gives "4#1#home###"; the closing marks add the empty
// fields that bring the count to the six `AdStatusListen` expects.
std::string AdReplyText(AdsType type, CallBackStatus status, std::string_view placeId) {
  return fmt::format("{}#{}#{}###", static_cast<int>(type), static_cast<int>(status), placeId);
}

// The waiting callback runs before this returns, so a caller must be ready for its answer by then.
void PlatformInterface::ShowAd(AdsType type, Text placeId) {
  const std::string reply = AdReplyText(type, CallBackStatus::CALL_SUCCESS, placeId);
  PlatformComponent::Instance().AdStatusListen(reply);
  PlatformComponent::Instance().OnVideoAdReward(reply);
}

}  // namespace Lumenfall
