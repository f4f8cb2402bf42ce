/*
 * Gives hero 1 a small talent tree and checks how points are spent on the tree, spent on talents,
 * refused and given back. Tree points go in by a direct call, while talent ranks and resets go
 * through messages as from a screen. Both draw on the same surplus, and a talent can be raised
 * only once the tree has reached its tier.
 */
#include "shell/messages/HeroMessages.h"
#include "state/StateFixture.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {
namespace {

// Hero 1's tree: rank 1 opens talent 101 (two ranks), rank 2 opens talent 102 (one rank).
constexpr int kHero = 1;
constexpr int kFirstTalent = 101;
constexpr int kSecondTalent = 102;

// Slots 2 to 4 are left out and so count as 0; a skill of 0 makes a tier that opens nothing.
FixtureRow Tier(int id, int level, int skill, const std::string& attributes) {
  return {{"Id", std::to_string(id)},
          {"CharacterId", "1"},
          {"Level", std::to_string(level)},
          {"Attributes", attributes},
          {"Skill_1", std::to_string(skill)}};
}

// Each rank of a talent is a row of its own, so its highest Level is its top rank.
FixtureRow Rank(int id, int talent, int level) {
  return {{"Id", std::to_string(id)}, {"TalentId", std::to_string(talent)}, {"Level", std::to_string(level)}};
}

struct Talents : StateTest {
  Talents() {
    tables["Gift"] = {Tier(100, 0, 0, "Hp,0"), Tier(101, 1, kFirstTalent, "Hp,20"),
                      Tier(102, 2, kSecondTalent, "Hp,50")};
    tables["GiftSkill"] = {Rank(1011, kFirstTalent, 1), Rank(1012, kFirstTalent, 2), Rank(1021, kSecondTalent, 1)};
  }

  CharacterComponent& Roster() const { return *GameEntry::Character; }
  int Points() const { return Roster().GetCharacterSurplusTalentPoint(kHero); }
  int RankOf(int talent) const { return Roster().GetSkillRankFromSkillArray(kHero, talent); }
  void Raise(int talent, int hero = kHero) { Send(RequestUpgradeTalentSkillRankEventArgs::Create({}, talent, hero)); }

  void StartWithALevelThreeHero() {
    Start();
    Send(RequestCallHeroEventArgs::Create({}, kHero));
    // Reaches level 3 by the fixture's experience table, which leaves two points to spend.
    Roster().AddExp(kHero, 250);
    Frames();
  }
};

TEST_F(Talents, PointsGoToTheTreeAndThenToTheTalentsItOpens) {
  StartWithALevelThreeHero();
  EXPECT_EQ(Points(), 2);
  // Starts the counting and drops what hiring and levelling fired.
  Heard<UpdateCharacterDataEventArgs>();
  Heard<RequestCheckRedPointTipEventArgs>();
  Roster().AddTalentTreePoint(kHero);
  Frames();
  EXPECT_EQ(Heard<UpdateCharacterDataEventArgs>(), 2);
  EXPECT_EQ(Heard<RequestCheckRedPointTipEventArgs>(), 1);
  // Only the first tier counts; the second would bring 50.
  EXPECT_EQ(Roster().GetTalentAttriburesData(kHero).Hp, 20);

  Raise(kSecondTalent);  // The tree has not reached it.
  EXPECT_EQ(Heard<UpgradeTalentSkillSuccessEventArgs>(), 0);
  Raise(kFirstTalent);
  EXPECT_EQ(Heard<UpgradeTalentSkillSuccessEventArgs>(), 1);
  KillAndRestart();
  EXPECT_EQ(RankOf(kFirstTalent), 1);
  EXPECT_EQ(Roster().Get(kHero)->talentData.TalenTreeUsedPointCount, 1);
  // One point went to the tree and one to the talent, out of two.
  EXPECT_EQ(Points(), 0);
}

TEST_F(Talents, WithoutPointsEverySpendIsRefusedWithAToast) {
  Start();
  Send(RequestCallHeroEventArgs::Create({}, kHero));
  Roster().AddTalentTreePoint(kHero);
  Raise(kFirstTalent);
  Raise(kFirstTalent, 2);  // Not hired.
  // Three refused spends leave a single popup in the list.
  EXPECT_THAT(TakePopups(), ElementsAre("TipUIForm"));
  EXPECT_EQ(Heard<UpgradeTalentSkillSuccessEventArgs>(), 0);
  EXPECT_EQ(Roster().Get(kHero)->talentData.TalenTreeUsedPointCount, 0);
}

TEST_F(Talents, AResetByVideoGivesEveryPointBackAndSurvivesAKill) {
  StartWithALevelThreeHero();
  Roster().AddTalentTreePoint(kHero);
  Raise(kFirstTalent);
  Send(RequestWatchAdResetTalentDataEventArgs::Create({}, kHero));
  EXPECT_EQ(Heard<ResetCharacterTalentDataSuccessEventArgs>(), 1);
  KillAndRestart();
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(RankOf(kFirstTalent), 0);
  // The talent keeps its entry at rank 0, so an entry alone does not mean that a point was spent.
  EXPECT_TRUE(Roster().Get(kHero)->talentData.TalendSkill.contains(kFirstTalent));
}

}  // namespace
}  // namespace Lumenfall
