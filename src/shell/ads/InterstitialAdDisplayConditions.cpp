/*
 * Decides whether an interstitial may show now, from the seconds since the last rewarded video,
 * the seconds since the last interstitial and the games played since then.
 * GetCurrentConditionState turns these into one state, and AreConditionsMet logs it and reduces it
 * to yes or no. InterstitialDisplayed and RewardedVideoDisplayed restart the clocks. Whether a
 * first interstitial has been shown is kept in the player preferences, so it outlasts the object.
 */
#include "shell/ads/InterstitialAdDisplayConditions.h"

#include <array>

#include "engine/core/Log.h"
#include "framework/save/SettingComponent.h"
#include "shell/util/DateUtil.h"

namespace Lumenfall {
namespace {

using enum InterstitialAdConditionState;

constexpr char kLogPrefix[] = "LumenAds - AdDisplayConditions - ";
constexpr char kFirstShownKey[] = "Interstitial.FirstAppLaunch";
constexpr int kSecondsAfterVideo = 5;
// Indexed by the numeric value of the state, so the order must match InterstitialAdConditionState;
// a state added there needs its name at the same position here.
constexpr std::array kStateNames{
    "FirstInterstitialReadyToShow", "FirstInterstitialTooEarly",      "InterstitialTooEarlyAndNotEnoughGamesPlayed",
    "EnoughGamesWerePlayed",        "RewardedVideoWasPlayedRecently", "InterstitialReadyToShow"};

int64_t NowInSeconds() { return DateUtil::GetTimeStamp(true); }

}  // namespace

// Both clocks start at construction, so a new object reports RewardedVideoWasPlayedRecently for
// its first 5 seconds, and the delay before the first interstitial counts from here.
InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(int delayBeforeFirst, int delayBetween,
                                                                 int gamesBetween)
    : _delayInSecondsBeforeFirstInterstitialAd(delayBeforeFirst),
      _delayInSecondsBetweenInterstitialAds(delayBetween),
      _maxGamesPlayedBetweenInterstitials(gamesBetween),
      _firstInterstitialDisplayed(PlayerPrefs().HasSetting(kFirstShownKey)),
      _lastInterstitialTime(NowInSeconds()),
      _lastRewardedVideoTime(NowInSeconds()) {
  Log::Info("{}Interstitial ads display conditions set to : {} (first interstitial: {})", kLogPrefix, ToString(),
            _firstInterstitialDisplayed);
}

// The order of the tests is their precedence: a recent video blocks everything, the first
// interstitial has a delay of its own, and only later ones can be released early by games. With a
// delay between adverts of 120 and a limit of 3 games, a later request after 50 s is held back at
// 2 games and allowed at 3; from 120 s on the games no longer matter.
InterstitialAdConditionState InterstitialAdDisplayConditions::GetCurrentConditionState() const {
  if (NowInSeconds() - _lastRewardedVideoTime < kSecondsAfterVideo) return RewardedVideoWasPlayedRecently;
  const int64_t waited = NowInSeconds() - _lastInterstitialTime;
  if (!_firstInterstitialDisplayed) {
    return waited < _delayInSecondsBeforeFirstInterstitialAd ? FirstInterstitialTooEarly : FirstInterstitialReadyToShow;
  }
  if (waited >= _delayInSecondsBetweenInterstitialAds) return InterstitialReadyToShow;
  if (_gamesPlayedSinceLastInterstitial >= _maxGamesPlayedBetweenInterstitials) return EnoughGamesWerePlayed;
  return InterstitialTooEarlyAndNotEnoughGamesPlayed;
}

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
  const auto state = GetCurrentConditionState();
  Log::Info("{}{} - {}", kLogPrefix, kStateNames[static_cast<size_t>(state)], StatusText(state));
  return state == FirstInterstitialReadyToShow || state == EnoughGamesWerePlayed || state == InterstitialReadyToShow;
}

std::string InterstitialAdDisplayConditions::StatusText(InterstitialAdConditionState state) const {
  if (state == RewardedVideoWasPlayedRecently)
    return fmt::format("{}s/{}s", NowInSeconds() - _lastRewardedVideoTime, kSecondsAfterVideo);
  const int delay =
      _firstInterstitialDisplayed ? _delayInSecondsBetweenInterstitialAds : _delayInSecondsBeforeFirstInterstitialAd;
  const std::string seconds = fmt::format("{}s/{}s", NowInSeconds() - _lastInterstitialTime, delay);
  // The games count has no say before the first interstitial or once the delay has passed, so it
  // is left out then. With 120 s and 3 games the text is "50s/120s - 2/3" during the wait and
  // "130s/120s" when ready.
  if (!_firstInterstitialDisplayed || state == InterstitialReadyToShow) return seconds;
  return fmt::format("{} - {}/{}", seconds, _gamesPlayedSinceLastInterstitial, _maxGamesPlayedBetweenInterstitials);
}

std::string InterstitialAdDisplayConditions::ToString() const {
  return fmt::format("Ads conditions set to: {}/{}/{}", _delayInSecondsBeforeFirstInterstitialAd,
                     _delayInSecondsBetweenInterstitialAds, _maxGamesPlayedBetweenInterstitials);
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
  // The constructor asks only whether the key exists, so the stored 0 already marks the first
  // interstitial as shown.
  if (!_firstInterstitialDisplayed) PlayerPrefs().SetInt(kFirstShownKey, 0);
  _firstInterstitialDisplayed = true;
  _gamesPlayedSinceLastInterstitial = 0;
  _lastInterstitialTime = NowInSeconds();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed() {
  Log::Info("{}Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {}...", kLogPrefix,
            kSecondsAfterVideo);
  // Moves only the video clock; the interstitial clock and the games count run on, so the earlier
  // wait applies again after the pause.
  _lastRewardedVideoTime = NowInSeconds();
}

}  // namespace Lumenfall
