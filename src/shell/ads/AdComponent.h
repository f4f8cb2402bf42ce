#pragma once

#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "framework/FrameworkComponent.h"
#include "shell/ads/AdManager.h"

namespace Lumenfall {

// The built-in advert manager needs no ids.
namespace AdConfig {
inline constexpr char APP_ID[] = "";
inline constexpr char APP_KEY[] = "";
inline constexpr char AD_ID_BANNER[] = "";
inline constexpr char AD_ID_REWARD[] = "";
inline constexpr char AD_ID_FULL_SCREEN[] = "";
inline constexpr char AD_ID_SPLASH[] = "";
}  // namespace AdConfig

// The second route to adverts, beside the platform bridge. Free boxes and storage cells take their videos from it.
class AdComponent : public FrameworkComponent {
 public:
  static constexpr std::chrono::seconds ReloadAdCDTimeThershold{15};

  void OnCreated() override;
  void Start() override;

  // With the built-in manager the callback has run by the time this returns. False comes with a toast.
  bool ShowRewardVideo(const std::string& adId, AdCallback onAdRewarded);

  // No feature of the game uses the rest.
  void ShowBanner(const std::string& adId, AdCallback onBannerLoaded) {
    adManager->showBanner(adId, std::move(onBannerLoaded));
  }
  void ShowFullScreenVideo(const std::string& adId);
  void ShowFullScreenVideo(const std::string& adId, const AdCallback& onClose);
  Routine StartFullScreenVideo(std::string adId, AdCallback onClose);
  bool IsLoaded(const std::string& adId) const { return adManager->isLoaded(adId); }
  void CheckAdLoaded();
  void UpdateAdCd();
  void TryReloadRewardAd();

  std::unique_ptr<BaseAdManager> adManager;
  DateTime LastReloadAdTime;
};

}  // namespace Lumenfall
