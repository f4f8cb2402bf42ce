/*
 * Checks gold and gems in PropertyComponent: what is accepted, what is announced and what a
 * restart finds. Subscribers write the last announcement into local variables, which are read
 * after frames have passed.
 */
#include "shell/messages/ShopMessages.h"
#include "state/StateFixture.h"
#include "state/property/PropertyComponent.h"

namespace Lumenfall {
namespace {

struct Currencies : StateTest {
  PropertyComponent& Purse() const { return *GameEntry::Property; }
};

TEST_F(Currencies, ANewGameHasTheStartingGoldOnDiskAtOnce) {
  Start();
  EXPECT_EQ(Purse().GetGold(), 1000);
  EXPECT_EQ(Purse().GetGem(), 0);
  KillAndRestart();
  EXPECT_EQ(Purse().GetGold(), 1000);
}

TEST_F(Currencies, ASpendIsAnnouncedAndSurvivesAKill) {
  Start();
  double gold = 0;
  double delta = 0;
  Tracked owner;
  GameEntry::Event->Subscribe<GoldChangedEventArgs>(&owner, [&](const GoldChangedEventArgs& changed) {
    gold = changed.Gold;
    delta = changed.DeltaGold;
  });
  EXPECT_FALSE(Purse().MinusGold(1000.5));
  // Of 1000, 999.5 leaves 0.5. Both are exact as doubles, so they can be compared for equality.
  // The announced change of a spend is positive.
  EXPECT_TRUE(Purse().MinusGold(999.5));
  Frames();
  EXPECT_EQ(gold, 0.5);
  EXPECT_EQ(delta, 999.5);
  KillAndRestart();
  EXPECT_EQ(Purse().GetGold(), 0.5);
}

TEST_F(Currencies, GemsFollowTheirRulesAndNeverWrap) {
  struct Case {
    int owned;
    bool spend;
    int amount;
    bool accepted;
    int after;
  };
  // A spend above the balance is refused, a negative gift may lead below zero (20 - 30 = -10), and
  // a gift past the largest int stops there.
  const Case cases[] = {
      {4, true, 5, false, 4},
      {5, true, 5, true, 0},
      {20, false, -30, true, -10},
      {std::numeric_limits<int>::max() - 1, false, 5, true, std::numeric_limits<int>::max()},
  };
  Start();
  int announced = 0;
  int delta = 0;
  Tracked owner;
  GameEntry::Event->Subscribe<GemChangedEventArgs>(&owner, [&](const GemChangedEventArgs& changed) {
    announced = changed.Gem;
    delta = changed.DeltaGem;
  });
  for (const Case& c : cases) {
    // Brings the balance to zero from wherever the last case left it, even from -10.
    Purse().AddGem(-Purse().GetGem());
    Purse().AddGem(c.owned);
    Frames();
    // Forgets the announcements of the set-up, which the frames above have delivered.
    announced = delta = 0;
    const bool accepted = c.spend ? Purse().MinusGem(c.amount) : (Purse().AddGem(c.amount), true);
    Frames();
    EXPECT_EQ(accepted, c.accepted) << c.owned << " and " << c.amount;
    EXPECT_EQ(Purse().GetGem(), c.after) << c.owned << " and " << c.amount;
    // The announced change is the amount asked for: the last case reports 5 although the balance
    // rose by 1.
    EXPECT_EQ(delta, c.accepted ? c.amount : 0);
    EXPECT_EQ(announced, c.accepted ? c.after : 0);
  }
}

}  // namespace
}  // namespace Lumenfall
