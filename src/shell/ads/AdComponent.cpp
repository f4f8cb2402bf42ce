/*
 * Passes advert requests to the manager that Start creates, and takes the interstitial pacing for
 * it from the remote configuration. The pacing is set at start and again on each configuration
 * change, so adManager has to exist before UpdateAdCd runs. A reward request that the manager
 * turns down ends in a toast and a false result.
 */
#include "shell/ads/AdComponent.h"

#include "engine/core/Log.h"
#include "shell/GameEntry.h"
#include "shell/config/RemoteConfigComponent.h"
#include "shell/platform/PlatformComponent.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {
namespace {

constexpr float kFullScreenDelay = 1.5f;

int ConfigValue(const std::string& key) { return GameEntry::RemoteConfig->getIntByKey(key); }

// A negative pause between interstitials switches them off.
bool InterstitialsEnabled() { return ConfigValue("adCd") >= 0; }

}  // namespace

void AdComponent::OnCreated() {
  PlatformComponent::Instance().Init();
  LastReloadAdTime = Now() - ReloadAdCDTimeThershold;
}

void AdComponent::Start() {
  adManager = std::make_unique<EditorAdManager>();
  // canShowFullScreenVideo reads the conditions through optional::value(), which throws while they
  // are unset; this first call fills them.
  UpdateAdCd();
  GameEntry::RemoteConfig->OnConfigChanged.Connect(this, &AdComponent::UpdateAdCd);
}

bool AdComponent::ShowRewardVideo(const std::string& adId, AdCallback onAdRewarded) {
  if (adManager->showRewardVideo(adId, std::move(onAdRewarded))) return true;
  TryReloadRewardAd();
  return false;
}

void AdComponent::ShowFullScreenVideo(const std::string& adId) {
  if (InterstitialsEnabled()) adManager->showFullScreenVideo(adId);
}

// Only logs the conditions.
void AdComponent::ShowFullScreenVideo(const std::string& /*adId*/, const AdCallback& /*onClose*/) {
  if (InterstitialsEnabled()) adManager->canShowFullScreenVideo();
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's string could dangle after the wait.
Routine AdComponent::StartFullScreenVideo(std::string adId, AdCallback onClose) {
  co_await WaitSeconds(kFullScreenDelay);
  // This onBefore replaces the pacing check, so neither the delays nor the games count can hold
  // the advert back; only isLoaded still can.
  adManager->showFullScreenVideo(
      adId, [] { return true; }, std::move(onClose));
}

void AdComponent::CheckAdLoaded() {
  if (IsLoaded(AdConfig::AD_ID_REWARD)) {
    Log::Info("AdComponent: 30秒检查一次，广告已被填充!");
  } else {
    Log::Info("AdComponent: 30秒检查一次，广告未被填充?");
    TryReloadRewardAd();
  }
}

void AdComponent::UpdateAdCd() {
  // updateAdCd builds new conditions, so each configuration change also restarts both pacing
  // clocks and sets the games count to 0.
  adManager->updateAdCd(ConfigValue("adDelay"), ConfigValue("adCd"), ConfigValue("adMaxGames"));
}

void AdComponent::TryReloadRewardAd() {
  Log::Info("AdComponent: 尝试重新加载广告");
  UIExtension::ShowToast("LoadAdFail，PleaseWaitRetry");
}

}  // namespace Lumenfall
