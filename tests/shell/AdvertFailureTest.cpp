/*
 * Checks what the player sees when a rewarded video has nothing to show. The running game's advert
 * manager is swapped for one that fails, and then the call must return false, grant no reward and
 * bring up a tip.
 */
#include <gmock/gmock.h>

#include <memory>

#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/ads/AdComponent.h"

namespace Lumenfall {
namespace {

// An advert service with nothing to show.
struct EmptyAdManager : EditorAdManager {
  using EditorAdManager::showFullScreenVideo;
  // Calls the base version directly, passing over the one in EditorAdManager.
  bool showRewardVideo(const std::string& adId, AdCallback rewarded) override {
    return BaseAdManager::showRewardVideo(adId, std::move(rewarded));
  }
  bool isLoaded(const std::string&) const override { return false; }
};

TEST(AdvertFailure, AVideoThatDidNotLoadGrantsNothingAndSaysSo) {
  TestPlayer player;
  player.Start();
  AdComponent& ads = *GameEntry::Ad;
  ads.adManager = std::make_unique<EmptyAdManager>();
  // With no tip up beforehand, the one seen later must come from the failed video.
  ASSERT_FALSE(player.Shows("TipUIForm"));
  bool rewarded = false;
  EXPECT_FALSE(ads.ShowRewardVideo(AdConfig::AD_ID_REWARD, [&](const std::string&) { rewarded = true; }));
  player.Frames(2);
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(player.Shows("TipUIForm"));
}

}  // namespace
}  // namespace Lumenfall
