/*
 * Takes heroes through hiring, levelling and spending power, with kills and clock changes in
 * between. Lost power returns in three ways: by a timer during play, for whole periods of 600 s
 * between a kill and the next start, and per minute spent in the background. The tests check that
 * no stretch of time is paid twice and that the results outlast a restart.
 */
#include "shell/messages/HeroMessages.h"
#include "state/StateFixture.h"
#include "state/character/CharacterComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {
namespace {

// Both heroes start with 10 power, which comes back one point per 600 s; hero 1 has level rows 1 to 3, hero 2 only 1.
constexpr int kHero = 1;
constexpr int kShortHero = 2;
constexpr int kFullPower = 10;
constexpr double kPowerSeconds = 600;

struct Heroes : StateTest {
  CharacterComponent& Roster() const { return *GameEntry::Character; }
  const CharacterData& Hero(int id = kHero) const { return *Roster().Get(id); }

  void Hire(int hero) { Send(RequestCallHeroEventArgs::Create({}, hero)); }
  void Spend(int power, int hero = kHero) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Roster().DecreateCharacterPower(hero, power));
    Frames();
  }
};

TEST_F(Heroes, HiringSelectsTheNewHeroAndSurvivesAKill) {
  Start();
  // Before the first hire, 0 stands for no selection, while level and stage already read 1.
  EXPECT_EQ(Roster().GetCurrentSelectedId(), 0);
  EXPECT_EQ(Roster().GetCharacterLevelNormalize(), 1);
  EXPECT_EQ(Roster().GetMaxDeblockedStage(), 1);
  Hire(kHero);
  Hire(kShortHero);
  EXPECT_EQ(Heard<CharacterHiredEventArgs>(), 2);
  EXPECT_EQ(Heard<CharacterSelectedEventArgs>(), 2);
  KillAndRestart();
  EXPECT_THAT(Roster().GetCharacterIdList(), ElementsAre(kHero, kShortHero));
  EXPECT_EQ(Roster().GetCurrentSelectedId(), kShortHero);
  EXPECT_EQ(Hero().power, kFullPower);
  EXPECT_EQ(Hero().equipList.size(), 8u);
}

TEST_F(Heroes, HiringTwiceOrAnUnknownHeroFiresNothing) {
  Start();
  Hire(kHero);
  // Clears the messages of the successful hire, so that the counts below belong to the two refused
  // ones.
  Heard<CharacterHiredEventArgs>();
  Heard<CharacterSelectedEventArgs>();
  Hire(kHero);
  Hire(99);
  EXPECT_EQ(Heard<CharacterHiredEventArgs>(), 0);
  EXPECT_EQ(Heard<CharacterSelectedEventArgs>(), 0);
  EXPECT_THAT(Roster().GetCharacterIdList(), ElementsAre(kHero));
  // One error for each refused hire, in the order of the requests.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("已经有相同角色"), HasSubstr("找不到指定角色ID - 99")));
}

TEST_F(Heroes, ExperienceRaisesLevelsUpToTheMaximum) {
  // Level 2 costs 100 and level 3 another 150, so 300 leaves 50. At the configured maximum what is
  // left over is dropped to 0; where merely the next row is absent, it is kept and grows, as from
  // 50 to 1050.
  struct Case {
    int hero;
    int maxLevel;
    int exp;
    int level;
    int left;
    int leftAfterMore;  // After 1000 more.
  };
  const Case cases[] = {
      {kHero, 3, 99, 1, 99, 0},      {kHero, 3, 120, 2, 20, 0},
      {kHero, 5, 300, 3, 50, 1050},                                       // No row above level 3.
      {kHero, 3, 300, 3, 0, 0},      {kShortHero, 3, 150, 1, 150, 1150},  // No row above level 1.
      {kShortHero, 1, 150, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // Set before the new game, which then starts with this maximum.
    tables["ClientConfig"][0]["MaxLevel"] = std::to_string(c.maxLevel);
    NewGame();
    Hire(c.hero);
    Heard<RequestCheckRedPointTipEventArgs>();
    Roster().AddExp(c.hero, c.exp);
    Frames();
    const int levels = c.level - 1;
    EXPECT_EQ(Hero(c.hero).level, c.level) << c.exp;
    EXPECT_EQ(Hero(c.hero).exp, c.left) << c.exp;
    // Each level gained adds a full 10 on top of what the hero has, so level 3 means 30.
    EXPECT_EQ(Hero(c.hero).power, kFullPower * (1 + levels)) << c.exp;
    EXPECT_EQ(Heard<RequestCheckRedPointTipEventArgs>(), levels);
    // One update for the whole gain, however many levels it brought.
    EXPECT_EQ(Heard<UpdateCharacterDataEventArgs>(), 1);
    KillAndRestart();
    EXPECT_EQ(Hero(c.hero).level, c.level) << c.exp;
    EXPECT_EQ(Hero(c.hero).exp, c.left) << c.exp;
    Roster().AddExp(c.hero, 1000);
    EXPECT_EQ(Hero(c.hero).exp, c.leftAfterMore) << c.exp;
  }
}

TEST_F(Heroes, PowerAboveTheMaximumIsCutByTheNextChange) {
  Start();
  Hire(kHero);
  // 100 is exactly the price of level 2, which lifts the power from 10 to 20.
  Roster().AddExp(kHero, 100);
  EXPECT_EQ(Hero().power, 2 * kFullPower);
  // Adding 1 would make 21, and the result is cut to 10. So adding can lower the power of a hero
  // who has just gained a level.
  Roster().AddCharacterPower(kHero, 1);
  EXPECT_EQ(Hero().power, kFullPower);
  EXPECT_FALSE(Roster().DecreateCharacterPower(kHero, kFullPower + 1));
  EXPECT_FALSE(Roster().DecreateCharacterPower(99, 1));
  EXPECT_EQ(Hero().power, kFullPower);
}

TEST_F(Heroes, SpentPowerComesBackWithTheTimerAndSurvivesKills) {
  Start();
  Hire(kHero);
  Spend(3);
  KillAndRestart();
  EXPECT_EQ(Hero().power, kFullPower - 3);
  ASSERT_TRUE(Roster().GetTimerData(kHero)->Runing());

  // The part of the period already counted is taken off, leaving just the frames still needed for
  // one point.
  const float counted = Roster().GetTimerData(kHero)->CurrentSecond;
  // A second more than due, since the frames' times add up in single precision.
  Frames(static_cast<int>((kPowerSeconds + 1 - counted) / TestEngine::kFrame));
  EXPECT_EQ(Hero().power, kFullPower - 2);
  KillAndRestart();
  EXPECT_EQ(Hero().power, kFullPower - 2);
}

TEST_F(Heroes, TimeAwayGivesPowerOnceWhateverTheKills) {
  Start();
  Hire(kHero);
  Hire(kShortHero);
  Spend(kFullPower);
  Spend(kFullPower, kShortHero);
  // 1810 s hold three full periods of 600 s, for each hero alike.
  KillAndRestart(3 * kPowerSeconds + 10);
  EXPECT_EQ(Hero().power, 3);
  EXPECT_EQ(Hero(kShortHero).power, 3);
  // A restart with no time in between must not pay the same absence again.
  KillAndRestart();
  EXPECT_EQ(Hero().power, 3);
  KillAndRestart(-10 * kPowerSeconds);  // The clock was set back.
  EXPECT_EQ(Hero().power, 3);
  // The clock is still far behind its highest reading, yet 601 s give a point: time away is
  // counted from the last exit, even one after the clock was set back.
  KillAndRestart(kPowerSeconds + 1);
  EXPECT_EQ(Hero().power, 4);
}

TEST_F(Heroes, TheBackgroundGivesOnePowerPerMinute) {
  Start();
  Hire(kHero);
  Spend(kFullPower);
  // Parts of a minute give nothing: 59 s make 0 and 185 s make 3. A negative absence gives nothing
  // either, and an hour is cut at the maximum of 10.
  LeaveFor(59);
  EXPECT_EQ(Hero().power, 0);
  LeaveFor(-600);
  EXPECT_EQ(Hero().power, 0);
  LeaveFor(3 * 60 + 5);
  EXPECT_EQ(Hero().power, 3);
  KillAndRestart();
  EXPECT_EQ(Hero().power, 3);
  LeaveFor(3600);
  EXPECT_EQ(Hero().power, kFullPower);
}

TEST_F(Heroes, AGameKilledInTheBackgroundCountsItsTimeAwayAtTheNextStart) {
  Start();
  Hire(kHero);
  Spend(kFullPower);
  Frames(static_cast<int>(20 / TestEngine::kFrame));  // Past the last-exit time kept while playing.
  LoseFocus();
  // The game ends without regaining focus, so the 1200 s count at the rate of a start, two periods
  // of 600 s. The background's rate would have filled the power up.
  KillAndRestart(2 * kPowerSeconds);
  EXPECT_EQ(Hero().power, 2);
  KillAndRestart();
  EXPECT_EQ(Hero().power, 2);
}

}  // namespace
}  // namespace Lumenfall
