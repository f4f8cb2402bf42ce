#pragma once

#include <functional>

#include "engine/core/Handle.h"

// The adverts that the game shows through the platform bridge.
namespace Lumenfall::Adverts {

inline constexpr char kBannerPlacement[] = "ShowBanner";
inline constexpr char kInterstitialPlacement[] = "ShowInterstitial";
inline constexpr char kVideoPlacement[] = "ShowVideo";

void ShowBanner();
void CloseBanner();
void ShowInterstitial();

// Calls back on a later frame, and only if the video was watched to its end, no other was asked for meanwhile, and the
// owner still exists. A closed form still exists for as long as it is kept for reuse.
void ShowVideo(const Tracked* owner, std::function<void()> onRewarded);

}  // namespace Lumenfall::Adverts
