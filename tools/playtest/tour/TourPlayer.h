#pragma once

#include <string>

#include "playtest/tour/Tour.h"

// The players whom the tour's legs start from.
namespace Lumenfall::TourPlayer {

inline constexpr int kFirstHero = 1;

// One who has heard the story, and hired nobody.
void PastTheStory(Tour& tour);
// One who has also finished the first guide, still with nobody hired.
void PastTheGuide(Tour& tour);
// One who has also hired the first hero and finished the first guide.
void StartAsAPlayer(Tour& tour);

void CloseWith(Tour& tour, const std::string& popup);

}  // namespace Lumenfall::TourPlayer
