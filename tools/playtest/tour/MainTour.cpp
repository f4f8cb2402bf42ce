#include "playtest/tour/Tour.h"

namespace Lumenfall {

// The loading page, the story of the first launch and each page of the main view.
LUMENFALL_TOUR(Main) {
  tour.Launch();
  tour.Frames(2);
  tour.Shot("LoadingPage", 0);
  tour.WaitUntil([&] { return !tour.Shows("LoadingPage"); }, "the end of loading");
  tour.Shot("StoryView", 6);
  tour.Tap("StoryView");
  tour.Shot("MainView-heroes");
  for (const char* page : {"Battle", "Shop", "Heroes"}) {
    tour.Tap(std::string(page) + "Tab/m_btnSelect");
    tour.Shot(std::string("MainView-") + page);
  }
  tour.Tap("StorageTab/m_btnSelect");
  tour.Shot("MainView-locked", 0.2f);
}

}  // namespace Lumenfall
