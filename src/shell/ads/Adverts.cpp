/*
 * Turns the game's advert requests into PlatformComponent calls, each with its advert type.
 */
#include "shell/ads/Adverts.h"

#include "shell/platform/PlatformComponent.h"

namespace Lumenfall::Adverts {

void ShowBanner() { PlatformComponent::Instance().ShowAd(AdsType::AT_Banner_Bottom, kBannerPlacement); }

void CloseBanner() { PlatformComponent::Instance().CloseAd(AdsType::AT_Banner_Bottom); }

void ShowInterstitial() { PlatformComponent::Instance().ShowAd(AdsType::AT_Interstitial, kInterstitialPlacement); }

void ShowVideo(const Tracked* owner, std::function<void()> onRewarded) {
  PlatformComponent::Instance().ShowAd(
      AdsType::AT_RewardVideo, kVideoPlacement,
      [owner = Handle(owner), onRewarded = std::move(onRewarded)](int /*type*/, CallBackStatus status) {
        // The handle tests false once the owner is gone, so onRewarded, which may use the owner,
        // does not run against a destroyed object.
        if (owner && status == CallBackStatus::CALL_SUCCESS) onRewarded();
      });
}

}  // namespace Lumenfall::Adverts
