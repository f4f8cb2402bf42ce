/*
 * Checks when adverts may be shown: the built-in configuration, the conditions that pace
 * interstitials, and the component that shows the videos. The fixture publishes a configuration
 * through GameEntry, and time passes by moving a test clock, so waits of 100 seconds cost nothing.
 * The conditions are asked for their state and must be told of games played and adverts shown, as
 * they depend on those reports.
 */
#include <string>
#include <vector>

#include "shell/ShellTest.h"
#include "shell/ads/AdComponent.h"
#include "shell/config/RemoteConfigComponent.h"

namespace Lumenfall {
namespace {

using enum InterstitialAdConditionState;
using testing::ElementsAre;
using testing::ThrowsMessage;

class Adverts : public ShellTest {
 protected:
  // The config member is built by its initializer before this body runs, so its address can be
  // published here.
  Adverts() { GameEntry::RemoteConfig = &config; }
  // The global pointer must not outlive the scene node that it points to.
  ~Adverts() override { GameEntry::RemoteConfig = nullptr; }

  // The engine reads its clock once a frame.
  void Wait(int seconds) {
    clock.Advance(seconds);
    engine->Step(0);
  }

  RemoteConfigComponent& config = SceneRoot().AddChild("RemoteConfig").Add<RemoteConfigComponent>();
};

TEST_F(Adverts, TheBuiltInConfigurationIsFixed) {
  int changes = 0;
  config.OnConfigChanged.Connect(&owner, [&] { ++changes; });
  config.fetchConfig();
  EXPECT_EQ(config.getIntByKey("adDelay"), 100);
  EXPECT_EQ(config.getIntByKey("adCd"), 100);
  EXPECT_EQ(config.getIntByKey("adMaxGames"), 2);
  // Fetching raises no change event, as the values are fixed.
  EXPECT_EQ(changes, 0);
  EXPECT_THAT([&] { config.getIntByKey("adNever"); },
              ThrowsMessage<std::out_of_range>("remote configuration: no int value 'adNever'"));
  // The key exists as a number, yet asking for it as text throws just as a missing key does.
  EXPECT_THAT([&] { config.getStringByKey("adCd"); },
              ThrowsMessage<std::out_of_range>("remote configuration: no text value 'adCd'"));
}

TEST_F(Adverts, PacingFollowsTimeAndGamesPlayed) {
  InterstitialAdDisplayConditions conditions(100, 100, 2);
  // Each step: seconds waited first, games played, whether an interstitial is then shown, and the state before it.
  struct Step {
    int wait;
    int games;
    InterstitialAdConditionState state;
    bool shown;
  };
  // Waits add up from the creation of the conditions: at 5 seconds the state leaves
  // RewardedVideoWasPlayedRecently, at 99 it is still too early, and at 100 the first interstitial
  // is ready. Five games played before then do not bring it forward. After it, two games are
  // enough after 5 seconds, and without games the next one needs the full 100.
  const Step steps[] = {
      {0, 0, RewardedVideoWasPlayedRecently, false},
      {4, 0, RewardedVideoWasPlayedRecently, false},
      {1, 0, FirstInterstitialTooEarly, false},
      {94, 5, FirstInterstitialTooEarly, false},
      {1, 0, FirstInterstitialReadyToShow, true},
      {5, 0, InterstitialTooEarlyAndNotEnoughGamesPlayed, false},
      {0, 1, InterstitialTooEarlyAndNotEnoughGamesPlayed, false},
      {0, 1, EnoughGamesWerePlayed, true},
      {99, 0, InterstitialTooEarlyAndNotEnoughGamesPlayed, false},
      {1, 0, InterstitialReadyToShow, false},
  };
  int index = 0;
  for (const Step& step : steps) {
    Wait(step.wait);
    for (int i = 0; i < step.games; ++i) conditions.GamePlayed();
    EXPECT_EQ(conditions.GetCurrentConditionState(), step.state) << "step " << index;
    EXPECT_EQ(conditions.AreConditionsMet(), step.shown || step.state == InterstitialReadyToShow) << "step " << index;
    // Reported after the checks, since it starts the wait and the count of games over for the next
    // step.
    if (step.shown) conditions.InterstitialDisplayed();
    ++index;
  }
  // The last step left an interstitial ready, so this shows that a rewarded video just played
  // takes precedence.
  conditions.RewardedVideoDisplayed();
  EXPECT_EQ(conditions.GetCurrentConditionState(), RewardedVideoWasPlayedRecently);
  EXPECT_EQ(conditions.ToString(), "Ads conditions set to: 100/100/2");
}

TEST_F(Adverts, TheFirstInterstitialIsRememberedAcrossLaunches) {
  InterstitialAdDisplayConditions(100, 100, 2).InterstitialDisplayed();
  Frames();
  Restart();
  GameEntry::RemoteConfig = &SceneRoot().AddChild("RemoteConfig").Add<RemoteConfigComponent>();
  Wait(5);
  InterstitialAdDisplayConditions later(100, 100, 2);
  // Passes the first 5 seconds, in which the state would still be RewardedVideoWasPlayedRecently.
  Wait(5);
  EXPECT_EQ(later.GetCurrentConditionState(), InterstitialTooEarlyAndNotEnoughGamesPlayed);
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(PlayerPrefs().GetInt("Interstitial.FirstAppLaunch", -1), 0);
}

TEST_F(Adverts, RewardedVideosRewardInsideTheCall) {
  auto& ads = SceneRoot().AddChild("Ad").Add<AdComponent>();
  Frames();
  std::vector<std::string> rewarded;
  EXPECT_TRUE(ads.ShowRewardVideo(AdConfig::AD_ID_REWARD, [&](const std::string& id) { rewarded.push_back(id); }));
  // No frame runs in between, so the reward came during the call; the id it passes is empty.
  EXPECT_THAT(rewarded, ElementsAre(""));
  EXPECT_TRUE(ads.ShowRewardVideo("other", {}));
  EXPECT_TRUE(ads.IsLoaded(AdConfig::AD_ID_REWARD));
  // Built with the configuration's pacing: the first interstitial waits for its delay.
  EXPECT_FALSE(ads.adManager->canShowFullScreenVideo());
  Wait(100);
  EXPECT_TRUE(ads.adManager->canShowFullScreenVideo());
}

}  // namespace
}  // namespace Lumenfall
