/*
 * Works out blows between two fighters and checks them against sums done by hand. The fixture
 * writes the action and ability tables; a test then sets the fighters' attributes, scripts the
 * random draws, strikes through AttackControl or AbilityControl, and reads the result from the
 * models and from what each FakeView recorded. An attack draws for the hit, then for the crit,
 * then for the spread, and stops after the first draw when it misses, so the scripts depend on
 * that order.
 */
#include "battle/BattleTest.h"
#include "battle/rules/AbilityControl.h"
#include "battle/rules/AttackControl.h"

namespace Lumenfall {
namespace {

constexpr int kStrike = 901;       // Physics once.
constexpr int kMixedStrike = 902;  // Half of every element, and Fire once more.
constexpr int kEveryAction = 300;  // One action of each kind, aimed at its owner where that matters.
constexpr int kNotTriggered = 320;
constexpr int kMarker = 310;

struct Attacks : BattleTest {
  Attacks() {
    // Type picks the effect: 1 is damage by pairs of element and factor, 2 a change of health that
    // heals above zero and hurts as a trap below, 3 shield, 4 mana, and 5 a buff from the ability
    // table.
    Rows<DRBattleAction>({
        {{"Id", "901"}, {"Type", "1"}, {"Param", "Physics,1"}},
        {{"Id", "902"}, {"Type", "1"}, {"Param", "AllAttack,0.5,Fire,1"}},
        {{"Id", "903"}, {"Type", "2"}, {"Param", "Hp,0.1"}},
        {{"Id", "904"}, {"Type", "2"}, {"Param", "Hp,-0.05"}},
        {{"Id", "905"}, {"Type", "3"}, {"Param", "Shield,0.2"}},
        {{"Id", "906"}, {"Type", "4"}, {"Param", "Mp,0.5"}},
        {{"Id", "907"}, {"Type", "5"}, {"Param", "Buff,310"}},
    });
    // Triggering the ability of Type 3 performs its listed actions in turn, while the one of Type
    // 4 does nothing, though its action would hurt. 310 lists no action and serves to be found
    // among a fighter's buffs.
    Rows<DRBattleAbility>({
        {{"Id", "300"}, {"Type", "3"}, {"IsSelf", "1"}, {"Param", "902,903,904,905,906,907"}},
        {{"Id", "310"}, {"Type", "5"}},
        {{"Id", "320"}, {"Type", "4"}, {"Param", "901"}},
    });
    // Comes after the tables: Start fills in empty ones for those still missing, and a table can
    // be written only once.
    Start();
  }

  // A blow that hits, does not crit and takes the middle of the spread.
  void PlainHit() { random.fractions = {0, 1, 0.5f}; }

  StrictRandom random;
};

void ExpectBlow(const Blow& blow, float hpDamage, bool dodge, bool crit, float shieldDamage) {
  EXPECT_THAT(blow.hpDamage, Near(hpDamage));
  EXPECT_EQ(blow.dodge, dodge);
  EXPECT_EQ(blow.crit, crit);
  EXPECT_THAT(blow.shieldDamage, Near(shieldDamage));
}

TEST_F(Attacks, NormalAttackCapsRatesButNotAttackValues) {
  Set(hero.model, {{"Physics", 100}, {"Fire", 50}, {"Puncture", 0.1f}, {"CritRate", 0.5f}, {"CritDamage", 0.5f}});
  Set(enemy.model, {{"Hp", 1000}, {"Def", 0.2f}, {"PhysicsDef", 0.9f}, {"FireDef", 0.1f}});
  random.fractions = {0.5f, 0.1f, 1};

  AttackControl::NormalAttack(hero.model, enemy.model);

  // (0.1 + 1 - 0.2) × (100 × (1 - 0.75) + 50 × (1 - 0.1)) = 63; crit × 2.5; spread × 1.15.
  constexpr float kDamage = 181.125f;
  EXPECT_EQ(random.drawn, 3);
  EXPECT_THAT(enemy.model.Hp, Near(1000 - kDamage));
  ASSERT_EQ(hero.view.attacked.size(), 1);
  ASSERT_EQ(enemy.view.struck.size(), 1);
  ExpectBlow(hero.view.attacked[0], kDamage, false, true, 0);
  ExpectBlow(enemy.view.struck[0].blow, kDamage, false, true, 0);
}

TEST_F(Attacks, NormalAttacksCapHitAndDodgeWhileAbilitiesDoNot) {
  struct Case {
    float hitRate, dodgeRate, draw;
    bool normalHits, abilityHits;
  };
  // The threshold is 1 + hit rate - dodge rate, and a draw must be below it. A normal attack first
  // caps both rates at 0.75: a dodge rate of 0.9 leaves it 0.25, so a draw of 0.2 hits, but leaves
  // an ability 0.1, so the same draw misses.
  const Case cases[]{
      {0.9f, 0, 1, true, true},         // Thresholds 1.75 and 1.9: even the highest draw hits.
      {0, 0.9f, 0.2f, true, false},     // 0.25 against 0.1.
      {0, 0, 1, false, false},          // 1: the highest draw misses.
      {0.2f, 0.2f, 0.99f, true, true},  // 1 on both sides, give or take a rounding.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hit " << c.hitRate << " dodge " << c.dodgeRate << " draw " << c.draw);
    Set(hero.model, {{"Physics", 100}, {"HitRate", c.hitRate}});
    Set(enemy.model, {{"Hp", 1000}, {"DodgeRate", c.dodgeRate}});
    enemy.view.struck.clear();

    for (bool ability : {false, true}) {
      const bool hits = ability ? c.abilityHits : c.normalHits;
      random.drawn = 0;
      random.fractions = {c.draw};
      if (hits) random.fractions.insert(random.fractions.end(), {1, 0.5f});
      ability ? AttackControl::AbilityAttack(hero.model, enemy.model, kStrike, 1)
              : AttackControl::NormalAttack(hero.model, enemy.model);
      EXPECT_EQ(random.drawn, hits ? 3 : 1);
      ASSERT_FALSE(enemy.view.struck.empty());
      const FakeView::Struck& struck = enemy.view.struck.back();
      EXPECT_EQ(struck.battleActionId, ability ? kStrike : 0);
      hits ? ExpectBlow(struck.blow, 100, false, false, 0) : ExpectBlow(struck.blow, 0, true, false, 0);
    }
  }
}

TEST_F(Attacks, CritNeedsRateAboveToughnessAndMultipliesByCappedCritDamagePlusTwo) {
  struct Case {
    float critRate, toughness, critDamage, draw;
    float factor;
  };
  // The draw must be below the capped crit rate less the toughness, and the factor is 2 plus the
  // capped crit damage. In the last row 0.29 is below 0.5 - 0.2, and the factor is 2 + 0.1.
  const Case cases[]{
      {0.3f, 0.5f, 0, 0, 1},      // Below the toughness nothing crits, not even the lowest draw.
      {0.9f, 0, 1, 0.7f, 2.75f},  // 0.75 - 0 and 0.75 + 2, both capped.
      {0.9f, 0, 1, 0.75f, 1},     // The threshold itself misses it.
      {0.5f, 0.2f, 0.1f, 0.29f, 2.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crit rate " << c.critRate << " draw " << c.draw);
    Set(hero.model, {{"Physics", 100}, {"CritRate", c.critRate}, {"CritDamage", c.critDamage}});
    Set(enemy.model, {{"Hp", 1000}, {"ToughnessRate", c.toughness}});
    random.fractions = {0, c.draw, 0.5f};
    AttackControl::NormalAttack(hero.model, enemy.model);
    ExpectBlow(enemy.view.struck.back().blow, 100 * c.factor, false, c.factor > 1, 0);
  }
}

TEST_F(Attacks, NothingHappensToADefencerWithoutHealth) {
  Set(hero.model, {{"Physics", 100}});
  // Health is looked at before anything is drawn or reported. The script is empty, so a single
  // draw would fail the test too.
  Set(enemy.model, {{"Hp", 0}});
  AttackControl::NormalAttack(hero.model, enemy.model);
  AttackControl::AbilityAttack(hero.model, enemy.model, kStrike, 1);
  EXPECT_EQ(random.drawn, 0);
  EXPECT_TRUE(hero.view.attacked.empty());
  EXPECT_TRUE(enemy.view.struck.empty());
}

TEST_F(Attacks, ShieldTakesWhatItCanAndHealthTheRest) {
  struct Case {
    float shield, hp, damage;
    float shieldAfter, hpAfter, hpDamage, shieldDamage;
  };
  // What the shield cannot hold is reported in full, even beyond the health that is left: 100
  // against a shield of 30 and 10 health reports 70 to health and 30 to the shield.
  const Case cases[]{
      {100, 500, 30, 70, 500, 0, 30},   {100, 500, 80, 20, 500, 0, 80},
      {100, 500, 150, 0, 450, 50, 100}, {0, 40, 100, 0, 0, 100, 0},  // Health stops at 0.
      {30, 10, 100, 0, 0, 70, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shield " << c.shield << " damage " << c.damage);
    // Makes the maximum health 1000 before the case's own health goes in. The shield is capped at
    // that maximum, so with c.hp as the maximum a shield of 30 over 10 health could not be set up.
    Set(enemy.model, {{"Hp", 1000}});
    enemy.model.Hp = c.hp;
    enemy.model.SetShield(c.shield);
    enemy.view.struck.clear();

    AttackControl::TrapDamage(hero.model, enemy.model, c.damage);

    EXPECT_THAT(enemy.model.Shield(), Near(c.shieldAfter));
    EXPECT_THAT(enemy.model.Hp, Near(c.hpAfter));
    ASSERT_EQ(enemy.view.struck.size(), 1);
    ExpectBlow(enemy.view.struck[0].blow, c.hpDamage, false, false, c.shieldDamage);
    EXPECT_THAT(enemy.view.shields.back(), Near(c.shieldAfter));
  }
  EXPECT_TRUE(hero.view.attacked.empty()) << "only the defencer hears of a trap";
  EXPECT_EQ(random.drawn, 0);
}

TEST_F(Attacks, ShieldIsCappedAtMaximumHealthOnlyFromAbove) {
  Set(hero.model, {{"Hp", 1000}});
  hero.model.SetShield(1500);
  EXPECT_EQ(hero.model.Shield(), 1000);
  hero.model.SetShield(-20);
  EXPECT_EQ(hero.model.Shield(), -20);
  // The view is told the value after the cap, not the 1500 that was asked for.
  EXPECT_THAT(hero.view.shields, ElementsAre(1000, -20));
}

TEST_F(Attacks, AbilityPerformsItsActionsInOrder) {
  Set(hero.model, {{"Hp", 1000}, {"Mp", 200}, {"Physics", 10}, {"Fire", 10}, {"Ice", 10}, {"Poison", 10}});
  // Set makes the current values the maximum, so mana and the enemy's health are lowered
  // afterwards to leave room. The mana action then gives half of 200, and 50 becomes 150.
  hero.model.Mp = 50;
  Set(enemy.model, {{"Hp", 1000}});
  enemy.model.Hp = 600;
  PlainHit();

  AbilityControl::TrigAbility(kEveryAction, hero.model, enemy.model, 2);

  // Damage: 10 × (0.5 + 1.5 + 0.5 + 0.5) × ratio 2. Heal: 0.1 × the attacker's 1000, not scaled by the ratio.
  // Trap: 0.05 × 1000. Shield and mana go to the attacker.
  EXPECT_THAT(enemy.model.Hp, Near(600 - 60 + 100 - 50));
  // Damage and trap both arrive as blows, but only the first carries its action's id.
  ASSERT_EQ(enemy.view.struck.size(), 2);
  EXPECT_EQ(enemy.view.struck[0].battleActionId, 902);
  ExpectBlow(enemy.view.struck[0].blow, 60, false, false, 0);
  ExpectBlow(enemy.view.struck[1].blow, 50, false, false, 0);
  EXPECT_THAT(enemy.view.risenHp, ElementsAre(Near(100)));
  EXPECT_THAT(hero.model.Shield(), Near(200));
  EXPECT_THAT(hero.model.Mp, Near(150));
  EXPECT_THAT(hero.view.risenMp, ElementsAre(Near(100)));
  EXPECT_NE(hero.model.BuffControl.Find(kMarker), nullptr) << "the row aims at its owner";
  EXPECT_EQ(enemy.model.BuffControl.Find(kMarker), nullptr);
  EXPECT_THAT(enemy.view.shownActions, ElementsAre(902, 903, 904));
  EXPECT_THAT(hero.view.shownActions, ElementsAre(905, 906));
}

TEST_F(Attacks, HealingStopsAtMaximumHealth) {
  Set(hero.model, {{"Hp", 1000}});
  Set(enemy.model, {{"Hp", 1000}});
  enemy.model.Hp = 950;
  PlainHit();
  AbilityControl::TrigAbility(kEveryAction, hero.model, enemy.model, 1);
  // The heal of 100 has room for 50, and the trap then takes 50, which ends at 950 again. Without
  // the cap it would end at 1000.
  EXPECT_THAT(enemy.model.Hp, Near(1000 - 50));  // The damage action does nothing without attack values.
}

TEST_F(Attacks, OnlyTriggeredAbilitiesAct) {
  Set(hero.model, {{"Physics", 100}});
  Set(enemy.model, {{"Hp", 1000}});
  AbilityControl::TrigAbility(kNotTriggered, hero.model, enemy.model, 1);
  // An id that no row has is passed over without an error.
  AbilityControl::TrigAbility(12345, hero.model, enemy.model, 1);
  EXPECT_EQ(enemy.model.Hp, 1000);
  EXPECT_TRUE(enemy.view.struck.empty());
  EXPECT_EQ(random.drawn, 0);
}

}  // namespace
}  // namespace Lumenfall
