#include <map>

#include <fmt/format.h>

#include "framework/ui/UIComponent.h"
#include "playtest/GuidePlayer.h"
#include "playtest/tour/Tour.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/main/MainView.h"

namespace Lumenfall {
namespace {

// Far enough for every furnace tab to be open.
constexpr int kFurnaceChapter = 7;

// The first visit of the page or tab brings its hint; the picture is taken, and the first tap anywhere closes it.
void PictureTheHint(Tour& tour, const std::string& name) {
  tour.WaitFor("TutorialFirstOpen");
  tour.Advance(0.5f);
  tour.Shot(name);
  tour.TapAt({0, 0});
  tour.WaitUntil([&] { return !tour.Shows("TutorialFirstOpen"); }, "the hint to close");
}

}  // namespace

// Every step of the guides, pictured just before the tap that it asks for, and the first-visit hints of the furnace.
LUMENFALL_TOUR(Guides) {
  tour.SetNewPlayer(true);
  tour.Start();
  tour.TellTheStory();
  GuidePlayer guide(tour);
  // A popup that comes back, as the recruit guide does, goes on counting.
  std::map<std::string, int> taps;
  guide.BeforeTap = [&](const std::string& popup, int) { tour.Shot(fmt::format("{}-{}", popup, ++taps[popup])); };
  guide.PlayToAutoFight();
  guide.PlayTalentGuides();
  for (const std::string& fault : guide.Faults) tour.Complaints.push_back(fault);

  tour.Tap("DowerInfoUIForm/Close");
  tour.Tap("DowerUIForm/Close");
  const int hero = GameEntry::Character->GetCharacterIdList().front();
  GameEntry::Character->SetCharacterChapterData(hero, kFurnaceChapter, 0);
  tour.Advance(1);
  tour.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
  tour.Tap("FurnaceTab/m_btnSelect");
  tour.Advance(MainView::kSlideSeconds + 0.2f);
  PictureTheHint(tour, "TutorialFirstOpen-Furnace");
  tour.Tap("Work/Tabs/BtnSet[1]");
  PictureTheHint(tour, "TutorialFirstOpen-ReForge");
  tour.Tap("Work/Tabs/BtnSet[2]");
  PictureTheHint(tour, "TutorialFirstOpen-Forge");
}

}  // namespace Lumenfall
