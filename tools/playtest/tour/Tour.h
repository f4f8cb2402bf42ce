#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/TestPlayer.h"

namespace Lumenfall {

// One leg of the tour: a player with an empty save of its own, and a camera.
class Tour : public TestPlayer {
 public:
  using Leg = void (*)(Tour& tour);

  Tour(const PlayerOptions& options, std::string folder) : TestPlayer(options), m_folder(std::move(folder)) {}

  // Lets a fade finish, writes <name>.png and notes every text that does not fit. A popup's picture is named after
  // the popup, with anything further behind a '-'.
  void Shot(const std::string& name, float afterSeconds = 0.4f);

  // A picture of where a leg went wrong.
  void SaveFailure(const std::string& leg);

  static std::map<std::string, Leg>& Legs();

  std::vector<std::string> Pictures;
  std::vector<std::string> Complaints;

 private:
  std::string m_folder;
};

// LUMENFALL_TOUR(Shop) { tour.Start(); ... }
#define LUMENFALL_TOUR(Name)                                                                         \
  static void Tour##Name(Tour& tour);                                                                \
  [[maybe_unused]] static const bool kToured##Name = Tour::Legs().emplace(#Name, Tour##Name).second; \
  static void Tour##Name(Tour& tour)

}  // namespace Lumenfall
