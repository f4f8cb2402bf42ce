#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/TestPlayer.h"

namespace Lumenfall {

class GuideHole;
class TutorialForm;

// Plays the game as a new player who does only what the guides show: it taps the control under the open guide's
// hole, or the guide's own read-on control when there is none, and checks before each tap that the hole is honest.
class GuidePlayer {
 public:
  explicit GuidePlayer(TestPlayer& player) : m_player(player) {}

  // The topmost guide popup on screen, or null.
  TutorialForm* OpenGuide() const;
  // Whether that guide is the popup of this name.
  bool Shows(const std::string& popup) const;
  void WaitForGuide(const std::string& popup, float seconds = 10);
  // What the open guide points at now, or null.
  Node* PointedAt() const;

  // One tap where the guide asks for it, once what it points at has come to rest.
  void TapWhereGuidePoints();
  // Waits for the guide, then taps where it points `taps` times and waits for it to go.
  void Follow(const std::string& popup, int stage, int taps);

  // From the end of the story to automatic fighting: the new-player guide and the fight guides.
  void PlayToAutoFight();
  // With auto-fight on, the first hero grows to level 2 and then 3, and each time the hero tab leads into a talent
  // guide.
  void PlayTalentGuides();

  // Called before each tap with the guide's name and the number of its tap.
  std::function<void(const std::string& popup, int tap)> BeforeTap;
  // What was wrong with a hole, a finger or the speech, each with its step.
  std::vector<std::string> Faults;

 private:
  void CheckHonest(const TutorialForm& guide, const GuideHole& hole, const Node& target);
  void CloseTheReward();
  void TapTab(const std::string& tab);
  void FightUntilLevel(int level);

  TestPlayer& m_player;
  int m_taps = 0;
};

}  // namespace Lumenfall
