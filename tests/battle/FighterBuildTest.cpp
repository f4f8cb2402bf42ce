/*
 * Checks how BattleManager turns table rows into an enemy's AttackModel. The fixture fills the
 * rows and calls Start; the tests then run InitEnemy or InitTowerEnemy on the enemy's model and
 * read back its properties, skills and buffs. Some tests build the same model more than once, so
 * what a later build clears, keeps or leaves alone is tested as well as the numbers.
 */
#include "battle/BattleTest.h"

namespace Lumenfall {
namespace {

using enum BuffBase::BUFF_ACTIOIN;

constexpr int kKnight = 11;   // Health, mana, Physics and attack speed, two rates, a skill and a buff.
constexpr int kMage = 12;     // Mana, its regeneration, the diamond bonus and Fire.
constexpr int kPeasant = 13;  // Health and Physics only.
constexpr int kSword = 352;   // Physics +5.
constexpr int kGreed = 353;   // DiamondSplit +0.1.

struct FighterBuild : BattleTest {
  FighterBuild() {
    Rows<DREnmey>({
        {{"Id", "11"},
         {"Attributes", "Hp,100,Mp,50,Physics,10,AtkSpeed,0.8,Bogus,3"},
         {"SecondaryAttributes", "Def,0.1,CritRate,0.2"},
         {"SkillLevelId", "1011"},
         {"AbilityId", "352"}},
        {{"Id", "12"},
         {"Attributes", "Hp,100,Mp,80,MpRecover,5,DiamondSplit,0.3,Fire,9"},
         {"SkillLevelId", "1021"},
         {"AbilityId", "353"}},
        {{"Id", "13"}, {"Attributes", "Hp,50,Physics,1"}},
    });
    // Level 1 names no factor for Hp or Physics, so these stay as the enemy's own row has them:
    // the peasant keeps 50 and 1.
    Rows<DREnmeyLevel>({
        {{"Id", "1"}, {"SecondaryAttributeRate", "1"}},
        {{"Id", "3"}, {"Attributes", "Hp,2,Physics,1.5"}, {"SecondaryAttributeRate", "1.5"}},
    });
    Rows<DRTower>({{{"Id", "4"}, {"Attributes", "Hp,3"}, {"SecondaryAttributeRate", "2"}}});
    // An ability's Param leads to a row here: 352 has Param 1, hence Physics +5.
    Rows<DRBattleWeapon>({{{"Id", "1"}, {"AttackId", "Physics,5"}}, {{"Id", "2"}, {"AttackId", "DiamondSplit,0.1"}}});
    Rows<DRBattleAbility>({
        {{"Id", "352"}, {"Type", "1"}, {"Param", "1"}},
        {{"Id", "353"}, {"Type", "1"}, {"Param", "2"}},
    });
    Rows<DRBattleSkill>({
        {{"Id", "1011"}, {"SkillId", "101"}, {"ManaCost", "50"}, {"CoolTime", "5"}},
        {{"Id", "1021"}, {"SkillId", "102"}, {"ManaCost", "20"}, {"CoolTime", "5"}},
    });
    Start();
  }

  AttackModel& model = enemy.model;
};

TEST_F(FighterBuild, EnemyIsScaledByItsLevelOrTowerLayer) {
  struct Case {
    bool tower;
    int scale;
    float hp, physics, def, critRate;
  };
  const Case cases[]{
      {false, 3, 200, 10 * 1.5f + 5, 0.15f, 0.3f},  // Physics: scaled, then the buff.
      {true, 4, 300, 10 + 5, 0.2f, 0.4f},
  };
  // The second case builds on the model that the first one left. Health must come out as 300 and
  // Physics as 15, so neither the old values nor the old buff may add up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    c.tower ? BattleManager::InitTowerEnemy(model, kKnight, c.scale)
            : BattleManager::InitEnemy(model, kKnight, c.scale);
    EXPECT_THAT(model.Hp, Near(c.hp));
    EXPECT_THAT(model.MaxHp, Near(c.hp));
    EXPECT_EQ(model.Mp, 50);
    EXPECT_EQ(model.MaxMp, 50);
    EXPECT_THAT(model.Physics, Near(c.physics));
    EXPECT_THAT(model.AtkSpeed, Near(0.8f));
    EXPECT_THAT(model.Def, Near(c.def));
    EXPECT_THAT(model.CritRate, Near(c.critRate));
    // No row gives a ratio, yet it has to be 1 for the skill below to cost its full 50.
    EXPECT_EQ(model.MpRatio, 1);
    ASSERT_EQ(model.SkillControl.SkillList.size(), 1);
    EXPECT_EQ(model.SkillControl.SkillList[0].Id, 1011);
    EXPECT_EQ(model.SkillControl.SkillList[0].CostMp(), 50);
    EXPECT_NE(model.BuffControl.Find(kSword), nullptr);
  }
}

TEST_F(FighterBuild, AnEnemyStartsFromNothing) {
  BattleManager::InitEnemy(model, kMage, 1);
  model.Mp = 12;
  model.SetShield(30);
  ASSERT_THAT(model.DiamondSplit, Near(0.3f));
  // Drops the calls of the first build, so that only what the second one does is left to match.
  enemy.view.buffCalls.clear();

  BattleManager::InitEnemy(model, kPeasant, 1);

  for (const char* name : {"Mp", "MpRecover", "DiamondSplit", "Fire"}) EXPECT_EQ(model.GetProperty(name), 0) << name;
  EXPECT_EQ(model.MaxMp, 0);
  EXPECT_EQ(model.Hp, 50);
  EXPECT_EQ(model.Physics, 1);
  EXPECT_THAT(model.SkillControl.SkillList, IsEmpty());
  EXPECT_THAT(model.BuffControl.Buffs(), IsEmpty());
  EXPECT_THAT(enemy.view.buffCalls, ElementsAre(Pair(kGreed, REMOVE)));
  EXPECT_EQ(model.Shield(), 30) << "the slot empties the shield";
  model.RefreshAllProperties();
  EXPECT_EQ(model.DiamondSplit, 0) << "nor do the old origins come back";
}

TEST_F(FighterBuild, AnEnemyWithoutRowsLeavesTheModelAsItWas) {
  BattleManager::InitEnemy(model, kKnight, 3);
  // First an unknown enemy, then a known one on an unknown layer. Each call reports one error, and
  // the health of 200 from level 3 stays.
  BattleManager::InitEnemy(model, 99, 3);
  BattleManager::InitTowerEnemy(model, kKnight, 99);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99"), HasSubstr("99")));
  EXPECT_EQ(model.Hp, 200);
  EXPECT_NE(model.BuffControl.Find(kSword), nullptr);
}

TEST_F(FighterBuild, AttributeNamesOutsideTheListAreIgnored) {
  model.SetProperty("Bogus", 3);
  // MoveSpeed is a field of the model, but not a name that SetProperty takes.
  model.SetProperty("MoveSpeed", 3);
  model.SetProperty("PhysicsUp", 3);
  EXPECT_EQ(model.GetProperty("Bogus"), 0);
  EXPECT_EQ(model.GetProperty("MoveSpeed"), 0);
  EXPECT_EQ(model.GetProperty("PhysicsUp"), 0);
  EXPECT_EQ(model.MoveSpeed, 0);
  EXPECT_EQ(model.Physics, 0);
}

}  // namespace
}  // namespace Lumenfall
