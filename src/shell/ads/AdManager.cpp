/*
 * Holds the common path of an advert request: test whether it may show, call the subclass's show
 * hook and keep the callback for later. The built-in manager bypasses this for rewards and runs
 * the callback at once.
 */
#include "shell/ads/AdManager.h"

#include "shell/analytics/LumenLogger.h"

namespace Lumenfall {

bool BaseAdManager::showFullScreenVideo(const std::string& adId, const std::function<bool()>& onBefore,
                                        AdCallback onClose) {
  // An empty std::function tests false, so a call without onBefore falls to the pacing conditions.
  if (!(onBefore ? onBefore() : canShowFullScreenVideo())) {
    LumenLogger::Log("LumenAds", "Interstitial ad display conditions not met.");
    return false;
  }
  if (!isLoaded(adId)) return false;
  if (onClose) interstitialActions.push_back(std::move(onClose));
  doShowFullScreenVideoAd(adId);
  return true;
}

bool BaseAdManager::showRewardVideo(const std::string& adId, AdCallback rewarded) {
  if (!isLoaded(adId)) return false;
  doShowRewardAd(adId);
  if (rewarded) actions.push_back(std::move(rewarded));
  return true;
}

AdCallback BaseAdManager::getCurrentCallBackAction() {
  if (actions.empty()) return {};
  // Last in, first out: after A and then B were added, the first call returns B and the next one
  // A.
  AdCallback newest = std::move(actions.back());
  actions.pop_back();
  return newest;
}

bool EditorAdManager::showRewardVideo(const std::string& adId, AdCallback rewarded) {
  if (rewarded) rewarded(adId);
  return true;
}

}  // namespace Lumenfall
