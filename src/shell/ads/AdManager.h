#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "shell/ads/InterstitialAdDisplayConditions.h"

namespace Lumenfall {

using AdCallback = std::function<void(const std::string& adId)>;

// An advert service as AdComponent sees it. Each show operation says whether the advert began.
class BaseAdManager {
 public:
  virtual ~BaseAdManager() = default;

  virtual void showBanner(const std::string& /*adId*/, AdCallback loaded) { onBannerLoaded = std::move(loaded); }
  virtual bool showFullScreenVideo(const std::string& adId) { return showFullScreenVideo(adId, {}, {}); }
  // `onBefore` may call it off; without one, the pacing conditions decide.
  virtual bool showFullScreenVideo(const std::string& adId, const std::function<bool()>& onBefore, AdCallback onClose);
  virtual bool showRewardVideo(const std::string& adId, AdCallback rewarded);
  virtual bool isLoaded(const std::string& adId) const = 0;
  virtual void doShowFullScreenVideoAd(const std::string& adId) = 0;
  virtual void doShowRewardAd(const std::string& adId) = 0;
  virtual void initAd() = 0;

  void updateAdCd(int adDelay, int adCd, int adMaxGames) {
    interstitialAdDisplayCondition.emplace(adDelay, adCd, adMaxGames);
  }
  bool canShowFullScreenVideo() const { return interstitialAdDisplayCondition.value().AreConditionsMet(); }
  void GamePlayed() { interstitialAdDisplayCondition.value().GamePlayed(); }
  // Takes the newest waiting reward callback; empty when there is none.
  AdCallback getCurrentCallBackAction();

  Signal<> onAdRewarded;

 protected:
  AdCallback onBannerLoaded;
  std::optional<InterstitialAdDisplayConditions> interstitialAdDisplayCondition;
  std::vector<AdCallback> actions;
  std::vector<AdCallback> interstitialActions;
};

// The built-in service: it shows nothing, and rewards inside the call.
class EditorAdManager : public BaseAdManager {
 public:
  using BaseAdManager::showFullScreenVideo;
  bool showFullScreenVideo(const std::string&) override { return true; }
  bool showRewardVideo(const std::string& adId, AdCallback rewarded) override;
  bool isLoaded(const std::string&) const override { return true; }
  void doShowFullScreenVideoAd(const std::string&) override {}
  void doShowRewardAd(const std::string&) override {}
  void initAd() override {}
};

}  // namespace Lumenfall
