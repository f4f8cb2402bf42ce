/*
 * Declares the pacing rule for interstitials: its possible states, and the class that works out
 * the current one. The state is computed on each query and not stored, so it can change through
 * the passing of time alone.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Lumenfall {

// The two ReadyToShow states and EnoughGamesWerePlayed let an advert through; the other three hold
// it back.
enum class InterstitialAdConditionState {
  FirstInterstitialReadyToShow,
  FirstInterstitialTooEarly,
  InterstitialTooEarlyAndNotEnoughGamesPlayed,
  EnoughGamesWerePlayed,
  RewardedVideoWasPlayedRecently,
  InterstitialReadyToShow
};

// Keeps interstitials apart, by seconds and by games played.
class InterstitialAdDisplayConditions {
 public:
  InterstitialAdDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween);

  InterstitialAdConditionState GetCurrentConditionState() const;
  bool AreConditionsMet() const;
  std::string ToString() const;

  void InterstitialDisplayed();
  void RewardedVideoDisplayed();
  void GamePlayed() { ++_gamesPlayedSinceLastInterstitial; }

 private:
  std::string StatusText(InterstitialAdConditionState state) const;

  // The three limits are set only by the constructor; BaseAdManager::updateAdCd changes them by
  // building a new object in place.
  int _delayInSecondsBeforeFirstInterstitialAd;
  int _delayInSecondsBetweenInterstitialAds;
  int _maxGamesPlayedBetweenInterstitials;
  bool _firstInterstitialDisplayed;
  int _gamesPlayedSinceLastInterstitial = 0;
  int64_t _lastInterstitialTime;
  int64_t _lastRewardedVideoTime;
};

}  // namespace Lumenfall
