/*
 * Checks how a fighter's buff table changes attributes, ages, answers battle events and reports to
 * the view. The fixture writes a small set of data rows that name each other by id and loads them
 * with Start. Tests then drive the hero's table by AddBuff, Update and TrigByConditions, and read
 * the outcome from the model, from the calls that the fake view recorded and from the table
 * itself. Chances come from a scripted list, so the number and the order of the draws are part of
 * what is fixed here.
 */
#include "battle/BattleTest.h"
#include "battle/rules/AbilityControl.h"

namespace Lumenfall {
namespace {

using enum BuffBase::BUFF_ACTIOIN;

// Attribute buffs.
constexpr int kFire5 = 350;  // Fire +5 a stack, three stacks, five seconds.
// The number is the bonus, not the weapon row: buff 351 names weapon row 2, which gives Physics
// +10.
constexpr int kPhysics10 = 351;
constexpr int kPhysics20 = 352;
constexpr int kPhysicsUp10 = 353;  // PhysicsUp +0.1 and a name that no fighter has.
// 0.1 and 0.3 lie on either side of the fighter's own 0.2 where they are used, which tells the
// largest (0.3) from a sum (0.6).
constexpr int kKillHp1 = 354;
constexpr int kKillHp3 = 355;
constexpr int kHp200 = 356;  // Two seconds.
constexpr int kHpUpHalf = 357;
constexpr int kPhysicsWhenLow = 358;   // Physics +50 while the holder's health is at half or below.
constexpr int kPhysicsByChance = 359;  // Physics +50 and PhysicsUp +1, each on a draw below 0.5.
// Others.
constexpr int kModifier = 340;  // Stacking 3, yet a skill modifier has one stack.
constexpr int kNoBuff = 341;    // Of type 4.
constexpr int kEndless = 342;   // A marker of duration 0.
constexpr int kPoison = 360;    // Damage over time, five seconds, two stacks.
constexpr int kPoisonThatMarks = 361;
constexpr int kMarkedSecond = 362;   // A one-second marker.
constexpr int kManaOnHit = 370;      // Mana for the holder on 30 % of the hits that it takes.
constexpr int kSpawnOnAttack = 371;  // On an attack, gives the holder kManaOnAttack.
constexpr int kManaOnAttack = 372;
constexpr int kStrikeBack = 380;      // Strikes the opponent whenever an ability strikes the holder.
constexpr int kManaByTwoDraws = 381;  // Mana for the holder on a chance of 0.5 and a condition of 0.4.

// A power of two, so 32 steps add up to exactly one second in floating point. With a step such as
// 0.03 the sums would round and a strike could slip to a neighbouring step.
constexpr float kStep = 1.0f / 32;

struct Buffs : BattleTest {
  Buffs() {
    // Param is a list of keys and values that must hold together: 7200 needs a hit and also a draw
    // below 0.3.
    Rows<DRBattleChance>({
        {{"Id", "7200"}, {"Param", "isHit,1,Rate,0.3"}},
        {{"Id", "7300"}, {"Param", "isAttack,1"}},
        {{"Id", "7400"}, {"Param", "isAttack,0,attackType,1"}},
        {{"Id", "7500"}, {"Param", "Rate,0.5"}},
        {{"Id", "7600"}, {"Param", "Rate,0.4"}},
    });
    // Condition ids are shared with the chance rows, and an id defined in both stops the load, so
    // 7100 keeps clear of 7200 to 7600.
    Rows<DRBattleAttributes>({{{"Id", "7100"}, {"Effect", "HpMin,0.5"}}});
    // AttackId pairs attribute names with amounts. The name Speed in row 4 must neither stop the
    // load nor disturb the PhysicsUp beside it.
    Rows<DRBattleWeapon>({
        {{"Id", "1"}, {"AttackId", "Fire,5"}},
        {{"Id", "2"}, {"AttackId", "Physics,10"}},
        {{"Id", "3"}, {"AttackId", "Physics,20"}},
        {{"Id", "4"}, {"AttackId", "PhysicsUp,0.1,Speed,7"}},
        {{"Id", "5"}, {"AttackId", "KillHp,0.1"}},
        {{"Id", "6"}, {"AttackId", "KillHp,0.3"}},
        {{"Id", "7"}, {"AttackId", "Hp,200"}},
        {{"Id", "8"}, {"AttackId", "HpUp,0.5"}},
        {{"Id", "9"}, {"AttackId", "Physics,50"}},
        {{"Id", "10"}, {"AttackId", "Physics,50,PhysicsUp,1"}},
    });
    Rows<DRBattleAdd>({{{"Id", "501"}, {"SkillId", "101"}, {"Type", "2"}, {"Param", "0.2"}}});
    // The number in Param is a factor for strikes and mana: 933 gives 0.1 of full mana, which is
    // 10 of 100, and 931 strikes for 1 times Physics times the stacks.
    Rows<DRBattleAction>({
        {{"Id", "931"}, {"Type", "1"}, {"Param", "Physics,1"}},
        {{"Id", "932"}, {"Type", "5"}, {"Param", "Buff,362"}},
        {{"Id", "933"}, {"Type", "4"}, {"Param", "Mp,0.1"}},
        {{"Id", "934"}, {"Type", "5"}, {"Param", "Buff,372"}},
    });
    // Zero stands for none: duration 0 never runs out, and condition 0 leaves the bonus
    // unconditional.
    const auto attributes = [](int id, int weapon, int duration = 0, int stacking = 1, int condition = 0) {
      return Cells{{"Id", std::to_string(id)},
                   {"Type", "1"},
                   {"Param", std::to_string(weapon)},
                   {"Duration", std::to_string(duration)},
                   {"Stacking", std::to_string(stacking)},
                   {"ConditionIdArr", std::to_string(condition)}};
    };
    // The mana and spawning rows set IsSelf to act on the holder, while 380 leaves it out and
    // strikes the other fighter. The markers from 500100 on differ in nothing but their ids.
    Rows<DRBattleAbility>({
        attributes(kFire5, 1, 5, 3),
        attributes(kPhysics10, 2),
        attributes(kPhysics20, 3),
        attributes(kPhysicsUp10, 4),
        attributes(kKillHp1, 5),
        attributes(kKillHp3, 6),
        attributes(kHp200, 7, 2),
        attributes(kHpUpHalf, 8),
        attributes(kPhysicsWhenLow, 9, 0, 1, 7100),
        attributes(kPhysicsByChance, 10, 0, 1, 7500),
        {{"Id", "340"}, {"Type", "2"}, {"Stacking", "3"}, {"Param", "501"}},
        {{"Id", "341"}, {"Type", "4"}, {"Stacking", "1"}, {"IconUrl", "icon"}},
        {{"Id", "342"}, {"Type", "5"}},
        {{"Id", "360"}, {"Type", "3"}, {"ChanceIdArr", "6001"}, {"Duration", "5"}, {"Stacking", "2"}, {"Param", "931"}},
        {{"Id", "361"}, {"Type", "3"}, {"ChanceIdArr", "6001"}, {"Duration", "5"}, {"Param", "932"}},
        {{"Id", "362"}, {"Type", "5"}, {"Duration", "1"}},
        {{"Id", "370"}, {"Type", "3"}, {"ChanceIdArr", "7200"}, {"IsSelf", "1"}, {"Param", "933"}},
        {{"Id", "371"}, {"Type", "3"}, {"ChanceIdArr", "7300"}, {"IsSelf", "1"}, {"Param", "934"}},
        {{"Id", "372"}, {"Type", "3"}, {"ChanceIdArr", "7300"}, {"IsSelf", "1"}, {"Param", "933"}},
        {{"Id", "380"}, {"Type", "3"}, {"ChanceIdArr", "7400"}, {"Param", "931"}},
        {{"Id", "381"},
         {"Type", "3"},
         {"ChanceIdArr", "7500"},
         {"ConditionIdArr", "7600"},
         {"IsSelf", "1"},
         {"Param", "933"}},
        {{"Id", "500100"}, {"Type", "5"}},
        {{"Id", "500101"}, {"Type", "5"}},
        {{"Id", "500104"}, {"Type", "5"}},
        {{"Id", "500105"}, {"Type", "5"}},
        {{"Id", "600105"}, {"Type", "5"}},
    });
    // Comes last, because loading resolves the ids between rows and throws when a row names one
    // that is not there.
    Start();
  }

  BuffControl& Table() { return hero.model.BuffControl; }
  // A buff that is not in the table counts as 0, so 0 means that it is gone with all its stacks.
  int Stacks(int id) {
    const BuffBase* buff = Table().Find(id);
    return buff ? buff->curTimes : 0;
  }

  // Blows that hit, do not crit and take the middle of the spread.
  void ScriptHits(int count) {
    // Each blow uses up three draws. They are appended, so a test must script as many blows as it
    // causes, counter-strikes included.
    for (int i = 0; i < count; ++i) random.fractions.insert(random.fractions.end(), {0, 1, 0.5f});
  }

  // `drawn` counts the draws made, so tests that count them for one step set it back to 0 just
  // before.
  StrictRandom random;
};

TEST_F(Buffs, ReAddingRestartsTheBuffAndStacksUpToItsLimit) {
  Set(hero.model, {{"Fire", 10}});
  // Sixteen seconds pass in all against a duration of five, so the buff lives only because each
  // add restarts its clock. The fourth add gains no stack but still restarts it.
  for (int add = 0; add < 4; ++add) {
    Table().AddBuff(kFire5);
    Table().Update(4);
  }
  EXPECT_EQ(Stacks(kFire5), 3);
  EXPECT_EQ(hero.model.Fire, 10 + 3 * 5);
  Table().Update(0.75f);
  EXPECT_EQ(Stacks(kFire5), 3) << "4.75 s since it was last added";
  // 4 + 0.75 + 0.25 reaches the duration exactly, which is enough to end the buff, and the three
  // stacks go together.
  Table().Update(0.25f);
  EXPECT_EQ(Stacks(kFire5), 0);
  EXPECT_EQ(hero.model.Fire, 10);
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kFire5, ADD), Pair(kFire5, REFRESH), Pair(kFire5, REFRESH),
                                               Pair(kFire5, REFRESH), Pair(kFire5, REMOVE)));
}

TEST_F(Buffs, ModifiersKeepOneStackEndlessBuffsStayAndOtherTypesMakeNone) {
  Set(hero.model, {});
  // The modifier comes twice to show that its Stacking of 3 is not used. 999 has no row: adding it
  // must do nothing, and the view hears of neither it nor kNoBuff.
  for (const int id : {kModifier, kModifier, kNoBuff, kEndless, 999}) Table().AddBuff(id);
  Table().Update(10000);
  EXPECT_EQ(Stacks(kModifier), 1);
  EXPECT_EQ(Stacks(kEndless), 1);
  EXPECT_EQ(Table().Find(kNoBuff), nullptr);
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kModifier, ADD), Pair(kModifier, REFRESH), Pair(kEndless, ADD)));
}

TEST_F(Buffs, AttributesAddUpExceptTheKillBonusesWhereTheLargestCounts) {
  Set(hero.model, {{"Physics", 100}, {"KillHp", 0.2f}});
  for (const int id : {kPhysics10, kPhysics20, kPhysicsUp10, kKillHp1, kKillHp3}) Table().AddBuff(id);
  // 100 + 10 + 20. Adding a buff refreshes just the attributes that it names, so kPhysicsUp10
  // changes PhysicsUp and leaves Physics as it was until the full refresh makes it 143.
  EXPECT_EQ(hero.model.Physics, 130) << "a relative bonus waits for the attribute's next refresh";
  EXPECT_THAT(hero.model.KillHp, Near(0.3f));
  hero.model.RefreshAllProperties();
  EXPECT_THAT(hero.model.Physics, Near(130 * 1.1f));
}

TEST_F(Buffs, NothingChangesUntilOriginsAreMarked) {
  // Written directly and not through Set, so that the model has no origins yet.
  hero.model.Physics = 5;
  Table().AddBuff(kPhysics10);
  hero.model.RefreshAllProperties();
  EXPECT_EQ(hero.model.Physics, 5);
  hero.model.MarkOriginProperties();
  hero.model.RefreshAllProperties();
  // The origin 5 plus 10: the buff was in the table all along and had left no trace in the
  // attribute, or the origin would have been taken too high.
  EXPECT_EQ(hero.model.Physics, 15);
}

TEST_F(Buffs, HealthIsSetOnlyByBuffsThatNameItAndNeverByItsRelativeBonus) {
  Set(hero.model, {{"Hp", 1000}});
  hero.model.Hp = 300;
  Table().AddBuff(kHpUpHalf);
  // Both ways of refreshing must leave the 300 alone, or a refresh in mid-fight would heal the
  // fighter.
  hero.model.RefreshAllProperties();
  hero.model.RefreshAllPropertyByBuff();
  EXPECT_EQ(hero.model.Hp, 300);
  // The relative bonus is recorded all the same; it is just not applied to current health.
  EXPECT_THAT(hero.model.UpProperties[PropertyKey::Parse("Hp")->index], Near(0.5f));

  Table().RemoveAllBuff();
  Table().AddBuff(kHp200);
  // 1000 + 200, and not 300 + 200.
  EXPECT_EQ(hero.model.Hp, 1200) << "its origin and the bonus, whatever the fight had left";
  hero.model.Hp = 700;
  // The full refresh skips health even while a buff that names it is in the table.
  hero.model.RefreshAllProperties();
  EXPECT_EQ(hero.model.Hp, 700);
  Table().Update(2);
  EXPECT_EQ(hero.model.Hp, 1000) << "recomputed without it when it ends";
  EXPECT_EQ(hero.model.MaxHp, 1000);
}

TEST_F(Buffs, ConditionalAttributesCountWhileTheirConditionHolds) {
  Set(hero.model, {{"Hp", 1000}, {"Physics", 100}});
  Table().AddBuff(kPhysicsWhenLow);
  EXPECT_EQ(hero.model.Physics, 100);
  // Exactly half, which still counts as low. The bonus is tested when the attribute is recomputed,
  // hence the refresh after this.
  hero.model.Hp = 500;
  hero.model.RefreshAllProperties();
  EXPECT_EQ(hero.model.Physics, 150);
}

TEST_F(Buffs, AConditionalBonusIsDrawnForAgainForItsRelativePart) {
  struct Case {
    float forBonus, forRelative, physics;
  };
  // Physics is (100 + 50 if the first draw passes) * (1 + 1 if the second passes): 150 * 1, 100 *
  // 2 and 150 * 2.
  for (const Case& c : {Case{0.1f, 0.9f, 150}, Case{0.9f, 0.1f, 200}, Case{0.1f, 0.1f, 300}}) {
    Set(hero.model, {{"Physics", 100}});
    Table().RemoveAllBuff();
    // The add refreshes Physics and then PhysicsUp, and each refresh draws for both parts.
    random.fractions = {0.9f, 0.9f, 0.9f, 0.9f};
    Table().AddBuff(kPhysicsByChance);
    EXPECT_EQ(hero.model.Physics, 100);
    random.drawn = 0;
    random.fractions = {c.forBonus, c.forRelative};
    // Refreshes Physics alone, so just two draws are made: first for the flat bonus, then for the
    // relative one.
    hero.model.RefreshProperty("Physics");
    EXPECT_EQ(random.drawn, 2);
    EXPECT_EQ(hero.model.Physics, c.physics);
  }
}

TEST_F(Buffs, DamageOverTimeStrikesEverySecondFromTheOpponentAsHardAsItsStacks) {
  Set(hero.model, {{"Hp", 1000}});
  Set(enemy.model, {{"Hp", 1000}, {"Physics", 10}});
  Table().AddBuff(kPoison);
  Table().AddBuff(kPoison);
  // Each strike raises an event on the table that is being aged, and the holder strikes back.
  Table().AddBuff(kStrikeBack);
  hero.view.buffCalls.clear();
  // Five strikes, each answered by one blow from kStrikeBack. The enemy has no such buff here, so
  // the exchange ends there.
  ScriptHits(5 * 2);

  // At double speed, steps of 1/64 s are 1/32 s of battle time.
  std::vector<int> struckIn;
  // 200 steps are 6.25 s, long enough for a sixth strike to show if the buff outlived its five
  // seconds.
  for (int step = 1; step <= 200; ++step) {
    const size_t before = hero.view.struck.size();
    hero.model.Update(kStep);
    if (hero.view.struck.size() > before) struckIn.push_back(step);
  }

  // The last strike falls on step 160, the very step in which the duration ends, so a buff must
  // strike before it is taken out.
  EXPECT_THAT(struckIn, ElementsAre(32, 64, 96, 128, 160));
  for (const FakeView::Struck& struck : hero.view.struck) EXPECT_THAT(struck.blow.hpDamage, Near(10 * 2));
  EXPECT_EQ(enemy.view.struck.size(), 5);
  EXPECT_EQ(Table().Find(kPoison), nullptr) << "gone with the fifth strike";
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kPoison, REMOVE)));
}

TEST_F(Buffs, ABuffAddedWhileTheTableAgesStartsAgeingInTheNextStep) {
  Set(hero.model, {{"Hp", 1000}});
  Table().AddBuff(kPoisonThatMarks);
  // One second makes the buff strike once, and that strike adds the marker. Had the marker aged by
  // the same second, it would have run out at once.
  Table().Update(1);
  ASSERT_NE(Table().Find(kMarkedSecond), nullptr);
  EXPECT_EQ(Table().Find(kMarkedSecond)->curTime, 0) << "it took no part in the step that added it";
  Table().Update(0.5f);
  EXPECT_EQ(Table().Find(kMarkedSecond)->curTime, 0.5f);
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kPoisonThatMarks, ADD), Pair(kMarkedSecond, ADD)));
}

TEST_F(Buffs, ABuffThatRunsOutAndIsRestartedInTheSameStepStays) {
  Set(hero.model, {{"Hp", 1000}});
  Table().AddBuff(kMarkedSecond);  // Ahead of the one that restarts it.
  Table().AddBuff(kPoisonThatMarks);
  hero.view.buffCalls.clear();
  // The marker reaches its full second first, and only then does the buff behind it add it again.
  // Expired buffs may therefore be taken out only after the whole table has had its turn, judged
  // by their clocks at that time.
  Table().Update(1);
  ASSERT_NE(Table().Find(kMarkedSecond), nullptr);
  EXPECT_EQ(Table().Find(kMarkedSecond)->curTime, 0);
  // A single REFRESH: the view must not see the buff go and come back.
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kMarkedSecond, REFRESH)));
}

TEST_F(Buffs, ChanceAndEventAreTestedInFullOnEveryEvent) {
  Set(hero.model, {{"Mp", 100}});
  hero.model.Mp = 0;
  Table().AddBuff(kManaOnHit);
  // 0.29 passes, 0.3 does not as the draw must be below the rate, and 0.1 would pass but meets a
  // miss.
  random.fractions = {0.29f, 0.3f, 0.1f};
  Table().TrigByConditions(BattleEvent::Struck(true, false));
  Table().TrigByConditions(BattleEvent::Struck(true, false));
  Table().TrigByConditions(BattleEvent::Struck(false, false));
  EXPECT_EQ(random.drawn, 3) << "a miss still draws";
  EXPECT_THAT(hero.view.risenMp, ElementsAre(Near(10)));
}

TEST_F(Buffs, ChanceAndConditionAreBothDrawnForAndBothMustPass) {
  struct Case {
    float chance, condition;
    bool fires;
  };
  // The limits are 0.5 for the chance and 0.4 for the condition, so the second case fails by the
  // first draw and the third by the second.
  for (const Case& c : {Case{0.1f, 0.3f, true}, Case{0.6f, 0.3f, false}, Case{0.1f, 0.5f, false}}) {
    SCOPED_TRACE(testing::Message() << c.chance << ", " << c.condition);
    Set(hero.model, {{"Mp", 100}});
    hero.model.Mp = 0;
    hero.view.risenMp.clear();
    Table().RemoveAllBuff();
    Table().AddBuff(kManaByTwoDraws);
    random.drawn = 0;
    random.fractions = {c.chance, c.condition};
    Table().TrigByConditions(BattleEvent::FightStarted());
    // Two even when the chance has failed already: stopping early would shift the draws that
    // follow.
    EXPECT_EQ(random.drawn, 2);
    EXPECT_EQ(hero.view.risenMp.size(), c.fires ? 1 : 0);
  }
}

TEST_F(Buffs, ABuffAddedByAnEventAnswersOnlyTheNextEvent) {
  Set(hero.model, {{"Mp", 100}});
  hero.model.Mp = 0;
  Table().AddBuff(kSpawnOnAttack);
  // The cast counts as an attack and adds kManaOnAttack, which answers attacks itself but must not
  // see the one that brought it in.
  Table().TrigByConditions(BattleEvent::SkillCast(101));
  EXPECT_NE(Table().Find(kManaOnAttack), nullptr);
  EXPECT_THAT(hero.view.risenMp, IsEmpty());
  Table().TrigByConditions(BattleEvent::SkillCast(101));
  EXPECT_THAT(hero.view.risenMp, ElementsAre(Near(10)));
}

TEST_F(Buffs, BuffsThatAnswerEachOtherStop) {
  // Ample health and weak blows, so that the chain ends by its depth limit and not by a death.
  Set(hero.model, {{"Hp", 100000}, {"Physics", 1}});
  Set(enemy.model, {{"Hp", 100000}, {"Physics", 1}});
  Table().AddBuff(kStrikeBack);
  enemy.model.BuffControl.AddBuff(kStrikeBack);
  // An exchange has kDeepestChain + 1 blows on the hero and kDeepestChain on the enemy, and there
  // are two exchanges.
  ScriptHits(4 * BuffControl::kDeepestChain + 2);

  // The opening blow lands on the hero from outside the tables, which is why the hero is struck
  // once more than the enemy.
  AbilityControl::TrigAbility(kStrikeBack, enemy.model, hero.model, 1);

  EXPECT_EQ(hero.view.struck.size(), BuffControl::kDeepestChain + 1);
  EXPECT_EQ(enemy.view.struck.size(), BuffControl::kDeepestChain);
  // The next exchange goes as deep again.
  AbilityControl::TrigAbility(kStrikeBack, enemy.model, hero.model, 1);
  EXPECT_EQ(hero.view.struck.size(), 2 * (BuffControl::kDeepestChain + 1));
}

TEST_F(Buffs, RemovingAllTellsTheViewOfEachAndRefreshesNothing) {
  Set(hero.model, {{"Fire", 10}, {"Physics", 100}});
  for (const int id : {kFire5, kPhysics10, kEndless}) Table().AddBuff(id);
  hero.view.buffCalls.clear();
  Table().RemoveAllBuff();
  EXPECT_THAT(Table().Buffs(), IsEmpty());
  EXPECT_THAT(hero.view.buffCalls, ElementsAre(Pair(kFire5, REMOVE), Pair(kPhysics10, REMOVE), Pair(kEndless, REMOVE)));
  // Fire and Physics keep the bonuses of buffs that are gone, so a caller that wants them back
  // must refresh them itself.
  EXPECT_EQ(hero.model.Fire, 15);
  EXPECT_EQ(hero.model.Physics, 110);
}

TEST_F(Buffs, StunAndTrapWardAreMarkersKnownById) {
  struct Case {
    int id;
    bool stuns, wards;
  };
  // The ids next to the stuns show that they are matched one by one and not as a range.
  const Case cases[]{{500100, false, false},
                     {500101, true, false},
                     {500104, true, false},
                     {500105, false, false},
                     {600105, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Table().RemoveAllBuff();
    Table().AddBuff(c.id);
    // Makes sure that a false below comes from the id and not from a buff that was never added.
    ASSERT_NE(Table().Find(c.id), nullptr);
    EXPECT_EQ(Table().IsStunned(), c.stuns);
    EXPECT_EQ(Table().IsTrapProof(), c.wards);
  }
}

}  // namespace
}  // namespace Lumenfall
