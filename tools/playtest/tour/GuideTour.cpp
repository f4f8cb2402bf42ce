#include <map>

#include <fmt/format.h>

#include "playtest/GuidePlayer.h"
#include "playtest/tour/Tour.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {

// Every step of the guides, pictured just before the tap that it asks for, and the first-visit hint.
LUMENFALL_TOUR(Guides) {
  tour.SetNewPlayer(true);
  tour.Start();
  tour.Tap("StoryView");
  tour.Advance(6);
  tour.Tap("StoryView");
  GuidePlayer guide(tour);
  // A popup that comes back, as the recruit guide does, goes on counting.
  std::map<std::string, int> taps;
  guide.BeforeTap = [&](const std::string& popup, int) { tour.Shot(fmt::format("{}-{}", popup, ++taps[popup])); };
  guide.PlayToAutoFight();
  guide.PlayTalentGuides();
  for (const std::string& fault : guide.Faults) tour.Complaints.push_back(fault);

  UIExtension::OpenPopup("TutorialFirstOpen", Translate("UI/Tutorial22"));
  tour.Shot("TutorialFirstOpen");
}

}  // namespace Lumenfall
