#include "battle/BattleTest.h"

namespace Lumenfall {
namespace {

// Skills of ten seconds' cool-down that strike the target; Quick cools down in one.
constexpr int kSlash = 1011;
constexpr int kBash = 1021;
constexpr int kQuick = 1031;
constexpr int kWhenLow = 1041;    // Needs the caster's health at half or below.
constexpr int kWhenHit = 1051;    // Needs an event, and a skill has none.
constexpr int kThreefold = 1061;  // A buff for the caster, a heal on the caster, a strike on the target.

constexpr int kShorterSlash = 401;  // Slash's cool-down × 0.8.
constexpr int kCheaperSlash = 402;  // Slash's cost × 0.5.
constexpr int kHarderThreefold = 403;
constexpr int kStun = 500102;  // Two seconds.
constexpr int kWard = 330;

constexpr float kStep = 1.0f / 32;  // Of battle time; a binary fraction, so that sums of steps are exact.

struct Skills : BattleTest {
  Skills() {
    Rows<DRBattleAttributes>({
        {{"Id", "7100"}, {"Effect", "HpMin,0.5"}},
        {{"Id", "7101"}, {"Effect", "isHit,1"}},
    });
    Rows<DRBattleAction>({
        {{"Id", "911"}, {"Type", "1"}, {"Param", "Physics,1"}},
        {{"Id", "921"}, {"Type", "2"}, {"Param", "Hp,0.1"}},
    });
    Rows<DRBattleAdd>({
        {{"Id", "501"}, {"SkillId", "101"}, {"Type", "2"}, {"Param", "0.2"}},
        {{"Id", "502"}, {"SkillId", "101"}, {"Type", "4"}, {"Param", "0.5"}},
        {{"Id", "503"}, {"SkillId", "106"}, {"Type", "3"}, {"Param", "0.5"}},
    });
    Rows<DRBattleAbility>({
        {{"Id", "301"}, {"Type", "3"}, {"Param", "911"}},
        {{"Id", "302"}, {"Type", "3"}, {"Param", "921,911"}},
        {{"Id", "330"}, {"Type", "5"}, {"Stacking", "2"}},
        {{"Id", "401"}, {"Type", "2"}, {"Param", "501"}},
        {{"Id", "402"}, {"Type", "2"}, {"Param", "502"}},
        {{"Id", "403"}, {"Type", "2"}, {"Param", "503"}},
        {{"Id", "500102"}, {"Type", "5"}, {"Duration", "2"}},
    });
    const auto skill = [](int id, int family, std::string abilities, int coolTime, int condition = 0) {
      return Cells{{"Id", std::to_string(id)},
                   {"SkillId", std::to_string(family)},
                   {"AbilityArr", abilities},
                   {"ManaCost", "50"},
                   {"CoolTime", std::to_string(coolTime)},
                   {"ConditionIdArr", std::to_string(condition)}};
    };
    Rows<DRBattleSkill>({
        skill(kSlash, 101, "301", 10),
        skill(kBash, 102, "301", 10),
        skill(kQuick, 103, "301", 1),
        skill(kWhenLow, 104, "301", 10, 7100),
        skill(kWhenHit, 105, "301", 10, 7101),
        skill(kThreefold, 106, "330,302,301", 10),
    });
    Start();
    Set(enemy.model, {{"Hp", 100000}});
  }

  // A hero with mana to spare, and these skills and buffs as a build would give them.
  void Give(const std::vector<int>& skills, const std::vector<int>& buffs = {},
            const std::map<std::string, float>& attributes = {{"Mp", 1000}, {"MpRatio", 1}}) {
    hero.model.SkillControl.RemoveAllSkills();
    hero.model.BuffControl.RemoveAllBuff();
    Set(hero.model, attributes);
    for (const int id : buffs) hero.model.BuffControl.AddBuff(id);
    for (const int id : skills) hero.model.SkillControl.AddSkill(id);
    hero.model.SkillControl.RefreshSkillsByBuffs();
    hero.model.SkillControl.RemainGCD = 0;
    hero.view.casts.clear();
  }

  // Gives the steps, from 1, in which the hero cast.
  std::vector<int> Run(int steps, float step = kStep) {
    std::vector<int> castIn;
    for (int i = 1; i <= steps; ++i) {
      const size_t before = hero.view.casts.size();
      hero.model.Update(step);
      if (hero.view.casts.size() > before) castIn.push_back(i);
    }
    return castIn;
  }

  ScriptedRandom random;
};

TEST_F(Skills, CoolDownIsShortenedByModifiersAndRunsFasterWithHaste) {
  Give({kSlash}, {kShorterSlash}, {{"Mp", 1000}, {"MpRatio", 1}, {"Haste", 0.5f}});
  // At double speed with steps of 0.02 s: 8 s of cool-down at 1.5 × 0.04 s a step take 134 steps, or 2.68 s.
  const std::vector<int> castIn = Run(300, 0.02f * 2);
  ASSERT_GE(castIn.size(), 2);
  EXPECT_EQ(castIn[0], 1) << "a new skill is ready at once";
  EXPECT_EQ(castIn[1] - castIn[0], 134);
}

TEST_F(Skills, ManaCostIsTakenWithTheRatioOfTheFighterAndOfItsModifiers) {
  struct Case {
    float mp, mpRatio;
    bool cheaper, casts;
    float mpAfter;
  };
  const Case cases[]{
      {40, 0.8f, false, true, 0},  // 50 × 0.8.
      {39, 0.8f, false, false, 39},
      {40, 0.8f, true, true, 20},  // 50 × 0.8 × (1 - 0.5).
      {60, 1, true, true, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mana " << c.mp << " ratio " << c.mpRatio);
    Give({kSlash}, c.cheaper ? std::vector<int>{kCheaperSlash} : std::vector<int>{},
         {{"Mp", c.mp}, {"MpRatio", c.mpRatio}});
    Run(1);
    EXPECT_EQ(hero.view.casts.size(), c.casts ? 1 : 0);
    EXPECT_THAT(hero.model.Mp, Near(c.mpAfter));
  }
}

TEST_F(Skills, ASecondReadySkillWaitsForTheGlobalCoolDown) {
  Give({kSlash, kBash});
  EXPECT_THAT(Run(20), ElementsAre(1, 11));  // 10 steps of 1/32 s: the first past 0.3 s.
  EXPECT_THAT(hero.view.casts, ElementsAre(kSlash, kBash));
}

TEST_F(Skills, StunStopsCastingWhileCoolDownsRunOn) {
  Give({kQuick});
  EXPECT_THAT(Run(1), ElementsAre(1));
  hero.model.BuffControl.AddBuff(kStun);
  // The skill is ready after 1 s, the stun ends after 2 s (64 steps); the skill casts in the step after.
  EXPECT_THAT(Run(70), ElementsAre(65));
}

TEST_F(Skills, NothingIsCastWhileTheOpponentIsDeadOrMissing) {
  Give({kQuick});
  enemy.view.dead = true;
  EXPECT_THAT(Run(40), IsEmpty());
  enemy.view.dead = false;
  hero.view.opponent = nullptr;
  EXPECT_THAT(Run(40), IsEmpty());
}

TEST_F(Skills, ConditionIsTestedWithoutAnEvent) {
  struct Case {
    int skill;
    float hp;
    bool casts;
  };
  const Case cases[]{
      {kWhenLow, 600, false},
      {kWhenLow, 500, true},
      {kWhenHit, 500, false},  // No event, so an event's key never matches.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " health " << c.hp);
    Give({c.skill}, {}, {{"Hp", 1000}, {"Mp", 1000}, {"MpRatio", 1}});
    hero.model.Hp = c.hp;
    EXPECT_EQ(Run(1).size(), c.casts ? 1 : 0);
  }
}

TEST_F(Skills, AbilitiesOfASkillGoToTheCasterOrItsTarget) {
  Give({kThreefold}, {kHarderThreefold}, {{"Hp", 1000}, {"Mp", 1000}, {"MpRatio", 1}, {"Physics", 100}});
  hero.model.Hp = 500;
  // The ward stacks, so it is added to the caster. The second ability opens with a heal, so it runs on the caster,
  // strike and all. The third strikes the target. Both with the ratio 1 + 0.5.
  random.fractions = {0, 1, 0.5f, 0, 1, 0.5f};

  EXPECT_THAT(Run(1), ElementsAre(1));

  EXPECT_NE(hero.model.BuffControl.Find(kWard), nullptr);
  EXPECT_THAT(hero.view.risenHp, ElementsAre(Near(100)));
  ASSERT_EQ(hero.view.struck.size(), 1);
  EXPECT_THAT(hero.view.struck[0].blow.hpDamage, Near(150));
  EXPECT_THAT(hero.model.Hp, Near(500 + 100 - 150));
  ASSERT_EQ(enemy.view.struck.size(), 1);
  EXPECT_THAT(enemy.view.struck[0].blow.hpDamage, Near(150));
}

}  // namespace
}  // namespace Lumenfall
