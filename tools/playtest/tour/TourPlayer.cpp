#include "playtest/tour/TourPlayer.h"

#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall::TourPlayer {
void PastTheStory(Tour& tour) {
  tour.Start();
  tour.TellTheStory();
  tour.Advance(0.5f);
}

void PastTheGuide(Tour& tour) {
  PastTheStory(tour);
  // Far enough in the guide that the main view shows all its side buttons.
  GuideStage::Set(GuideStage::kMoreBoxes);
  GuideStage::Set(GuideStage::kRecruitedKey, 1);
}

void StartAsAPlayer(Tour& tour) {
  PastTheGuide(tour);
  GameEntry::Character->HireCharacter(kFirstHero);
  GameEntry::Character->SetCurrentSelectedId(kFirstHero);
  tour.Frames(2);
}

void CloseWith(Tour& tour, const std::string& popup) {
  tour.Tap(popup + "/Close");
  tour.Advance(0.5f);
}

}  // namespace Lumenfall::TourPlayer
