#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/TestPlayer.h"
#include "state/shop/ShopData.h"

namespace Lumenfall {

class BattleScene;
class Node;

// A sensible player who never takes a rewarded video. It acts only through the pointer, and reads the records only to
// choose what to do next.
class CampaignPlayer {
 public:
  // A bare player puts on nothing but what the guide makes it wear.
  explicit CampaignPlayer(TestPlayer& player, bool trace = false, bool bare = false)
      : m_player(player), m_trace(trace), m_bare(bare) {}

  // Plays one visit of the given length, the game already running.
  void PlayFor(double seconds);

  // How many game seconds have passed since the first launch, as the player's clock counts them.
  double Elapsed() const;
  void StartClock();

  // Opens the last chapter to every hero, lets each finish the run it is on and plays on for that long; then says, per
  // hero, whether it passed the last chapter, boss and all.
  std::map<int, bool> TryTheLastChapter(double seconds);

  // Each milestone's name and the elapsed seconds at which it was first seen.
  const std::vector<std::pair<std::string, double>>& Milestones() const { return m_milestones; }
  // The highest chapter that any hero has reached.
  int HighestChapter() const;
  int ChaptersPassed() const;
  // When a box was last bought with "gold" and with "diamonds".
  const std::map<std::string, double>& LastPurchase() const { return m_lastPurchase; }
  // Seconds of each ordinary fight that ended while the player watched.
  const std::vector<double>& FightSeconds() const { return m_fightSeconds; }

 private:
  // Each does one thing when it is worth doing, and says whether it did.
  bool FollowGuide();
  bool CloseRewards();
  // Closes whatever popup is left open, but not a guide.
  bool DismissPopups();
  bool Recruit();
  bool OpenFreeBox();
  bool BuyBox();
  // Turns the shop's strip of bought boxes one page on or back, if it can.
  bool TurnShopPage(bool onwards);
  enum class Choice { Dearest, ForTraining, Cheapest };
  // On the page shown, with each currency, the first box of that choice that the purse allows.
  bool Buy(Choice choice);
  // The boxes of that kind on the page shown, with what each cell shows.
  std::vector<std::pair<Node*, BoxData>> ShownBoxes(const char* kind) const;
  // Whether a hero could train a suit of the shown page's level, and the purse holds gold to spare.
  bool TrainingWaitsOnShownPage() const;
  // Whether what the box shows (a suit piece, its part and level) is what some hero's training still lacks.
  bool ForTraining(const BoxData& box) const;
  // Whether the bag already holds a piece of that body part and level that training needs.
  bool KeepsForTraining(int part, int level) const;
  bool WearBetter();
  // Refused to the hero at its present level or higher.
  bool Unwearable(int heroId, int64_t piece) const;
  bool Dismantle();
  bool SendHeroes();
  bool CollectResults();
  bool SpendTalents();
  bool Train();
  // Turns two unwanted pieces of one level and quality into a new one, or adds a star to a piece about to be worn.
  bool UseFurnace();
  // Sends a hero who is between runs up the tower, and collects what it pays.
  bool ClimbTower();
  // Whether some hero would wear this piece, or needs it for a suit.
  bool Wanted(int64_t piece) const;
  // Sends the idle slot's hero to that chapter.
  void ChooseChapter(const std::string& slot, int chapter);

  bool OpenPage(const std::string& tab);
  // Opens the hero page on that hero.
  bool SelectHero(int id);
  bool TapIfReachable(const std::string& path);
  void NoteMilestones();
  void Note(const std::string& name);
  void WatchFights();

  TestPlayer& m_player;
  bool m_trace;
  bool m_bare;
  DateTime m_started{};
  std::vector<std::pair<std::string, double>> m_milestones;
  std::map<std::string, bool> m_seen;
  std::vector<double> m_fightSeconds;
  struct Fight {
    int step = 0;
    double began = 0;
  };
  struct Watched {
    const BattleScene* scene = nullptr;
    const Node* health = nullptr;
  };
  // Each slot's fight under way, and where its slot and enemy health bar are.
  std::map<int, Fight> m_fights;
  std::map<int, Watched> m_watched;
  double m_nextShopLook = 0;
  double m_nextBuyLook = 0;
  double m_nextTalentLook = 0;
  double m_nextTrainLook = 0;
  double m_nextFurnaceLook = 0;
  int m_lastClimbDay = -1;
  bool m_stayOffTheTower = false;
  std::map<std::string, double> m_lastPurchase;
  // Pieces a hero could not put on, with the hero's level then: worth another try once the hero has grown.
  std::map<std::pair<int, int64_t>, int> m_unwearable;
};

}  // namespace Lumenfall
