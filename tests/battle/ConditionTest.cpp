/*
 * Checks how condition rows become models, how a model judges an event and a fighter, and which
 * broken references stop the load. Rows must be written before Start, which builds the models;
 * Holds then looks one up by id. The load test goes through many tables in one fixture, clearing
 * them with StartOver in between.
 */
#include "battle/BattleTest.h"

namespace Lumenfall {
namespace {

struct Conditions : BattleTest {
  // A missing model is reported and counts as not holding, so the test goes on without touching a
  // null pointer. EXPECT is used because ASSERT cannot return from a function with a result.
  static bool Holds(int id, const BattleEvent& event, const AttackModel& fighter) {
    const ConditionModel* model = ConditionControl::Instance().Find(id);
    EXPECT_NE(model, nullptr) << id;
    return model && model->Trig(event, fighter);
  }
};

TEST_F(Conditions, TestTheSubjectThatIsSelfNamesAndTheEventsKeys) {
  // Entries are read from left to right, and IsSelf applies to those after it. 7001 and 7002 hold
  // the same entries in a different order to show this.
  Rows<DRBattleChance>({
      {{"Id", "7001"}, {"Param", "IsSelf,0,HpMin,0.5"}},
      {{"Id", "7002"}, {"Param", "HpMin,0.5,IsSelf,0"}},
      {{"Id", "7003"}, {"Param", "stage,4"}},
      {{"Id", "7004"}, {"Param", "dt,1,isSelf,0"}},
      {{"Id", "7005"}, {"Param", "Rate"}},
      {{"Id", "7006"}, {"Param", "HpMax,0.8,ShieldMax,0.1,MpMax,0.5"}},
      {{"Id", "7007"}, {"Param", "HpMin,0.1,HpMin,0.5"}},
  });
  Rows<DRBattleAttributes>({{{"Id", "7010"}, {"Effect", "skillId,101,isAttack,1"}}});
  Start();
  EXPECT_EQ(ConditionControl::Instance().Find(7005), nullptr) << "a single entry makes no model";

  struct Case {
    int id;
    BattleEvent event;
    float heroHp, enemyHp;
    bool holds;
  };
  // 7006 needs all three of its limits, and the hero at 800 health, 100 shield and 50 of 100 mana
  // meets each exactly. In 7007, 400 of 1000 is 0.4: too much for 0.1, low enough for 0.5.
  const Case cases[]{
      {7001, {}, 1000, 400, true},  // The opponent's health.
      {7001, {}, 400, 1000, false},
      {7002, {}, 1000, 400, false},  // The holder's, as IsSelf comes after it.
      {7002, {}, 400, 1000, true},
      {7003, BattleEvent::FightStarted(), 1000, 1000, true},
      {7003, BattleEvent::Struck(true, false), 1000, 1000, false},
      {7003, {}, 1000, 1000, false},
      {7004, {}, 1000, 1000, true},
      {7006, {}, 800, 1000, true},
      {7006, {}, 700, 1000, false},
      {7007, {}, 400, 1000, true},  // A key given twice counts with its later value.
      {7010, BattleEvent::SkillCast(101), 1000, 1000, true},
      {7010, BattleEvent::SkillCast(102), 1000, 1000, false},
      {7010, BattleEvent::Attacked(true, false), 1000, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.id << " hero " << c.heroHp << " enemy " << c.enemyHp);
    // Set comes first, as it fixes the full values that the lowered ones below are measured
    // against.
    Set(hero.model, {{"Hp", 1000}, {"Mp", 100}});
    Set(enemy.model, {{"Hp", 1000}});
    hero.model.Hp = c.heroHp;
    enemy.model.Hp = c.enemyHp;
    hero.model.Mp = 50;
    hero.model.SetShield(100);
    EXPECT_EQ(Holds(c.id, c.event, hero.model), c.holds);
  }
}

TEST_F(Conditions, OpponentTestsFailWithoutAnOpponent) {
  // A minimum of 0 would hold for any opponent, so only the lack of one can make this fail.
  Rows<DRBattleChance>({{{"Id", "7001"}, {"Param", "IsSelf,0,HpMax,0"}}});
  Start();
  AttackModel shownOnly;
  Set(shownOnly, {{"Hp", 1000}});
  EXPECT_FALSE(Holds(7001, {}, shownOnly));
}

TEST_F(Conditions, TablesThatNameWhatIsNotThereFailToLoad) {
  struct Case {
    std::function<void()> write;
    const char* error;
  };
  // Each message names the row that holds the reference. A condition with a lone entry makes no
  // model, so it is missed only by the rows that use it.
  const Case cases[]{
      {[&] {
         Rows<DRBattleAbility>({{{"Id", "5"}, {"Type", "3"}, {"Param", "9"}}});
       },
       "BattleAbility row 5: there is no BattleAction row 9"},
      {[&] {
         Rows<DRBattleAbility>({{{"Id", "5"}, {"Type", "1"}, {"Param", "3"}}});
       },
       "BattleAbility row 5: there is no BattleWeapon row 3"},
      {[&] {
         Rows<DRBattleChance>({{{"Id", "7"}, {"Param", "Rate"}}});
         Rows<DRBattleAbility>({{{"Id", "5"}, {"Type", "3"}, {"ChanceIdArr", "7"}}});
       },
       "BattleAbility row 5: there is no condition 7"},
      {[&] {
         Rows<DRBattleChance>({{{"Id", "7"}, {"Param", "Rate"}}});
         Rows<DRBattleSkill>({{{"Id", "1"}, {"ConditionIdArr", "7"}}});
       },
       "BattleSkill row 1: there is no condition 7"},
      {[&] {
         Rows<DRBattleSkill>({{{"Id", "1"}, {"AbilityArr", "5"}}});
       },
       "BattleSkill row 1: there is no BattleAbility row 5"},
      {[&] {
         Rows<DRBattleChance>({{{"Id", "7"}, {"Param", "Rate,1"}}});
         Rows<DRBattleAttributes>({{{"Id", "7"}, {"Effect", "HpMin,1"}}});
       },
       "BattleAttributes row 7: condition 7 is defined twice"},
      {[&] {
         Rows<DRBattleAction>({{{"Id", "9"}, {"Type", "1"}, {"Param", "Wind,1"}}});
       },
       "BattleAction row 9: 'Wind' is no element"},
      {[&] {
         Rows<DRBattleAction>({{{"Id", "9"}, {"Type", "4"}, {"Param", "0.5"}}});
       },
       "BattleAction row 9: Param needs two entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The cases use the same ids again, so rows left from the one before would hide or cause
    // errors.
    StartOver();
    c.write();
    try {
      Start();
      // Reached only when Start accepts the tables.
      ADD_FAILURE() << "loaded";
    } catch (const DataError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace Lumenfall
