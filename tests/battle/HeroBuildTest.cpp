/*
 * Checks how a hero's AttackModel is summed from everything the player owns: the level row, worn
 * pieces, their suit, talents, the talent tree and the tower layer reached. The fixture fills the
 * tables, starts the engine, adds the state components to the scene and stores one hero's data, in
 * that order. The tests then call BuildHero for the finished numbers, or InitHero for the stage
 * before buffs count, and compare the model with sums worked out by hand.
 */
#include "battle/BattleRecords.h"
#include "battle/BattleTest.h"
#include "data/CacheDataTableComponent.h"
#include "engine/scene/Node.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/train/TrainComponent.h"

namespace Lumenfall {
namespace {

constexpr int kAldric = 1;
constexpr int kUnlevelled = 2;  // At a level that the tables lack.
constexpr int kSlash = 1011;    // From a talent, costing 50 before the ratio.
constexpr int kBladeOfPhysics = 351;
constexpr int kSuitOfTwo = 354;
constexpr int kSuitOfThree = 355;
constexpr int kFireTalent = 356;
constexpr int kTowerReward = 357;

// A hero of level 5 wearing two pieces of one suit, with two talents, a tree point spent and a tower layer reached.
struct HeroBuild : BattleTest {
  HeroBuild() {
    Rows<DRCharacterLevel>({{{"Id", "1"},
                             {"CharacterId", "1"},
                             {"Level", "5"},
                             {"Hp", "500"},
                             {"Mp", "60"},
                             {"HpRecover", "4"},
                             {"MpRecover", "2"},
                             {"Physics", "30"},
                             {"AtkSpeed", "1.2"},
                             {"MoveSpeed", "3"},
                             {"CritRate", "0.05"},
                             {"Haste", "0.5"},
                             {"MpRatio", "0.8"}}});
    Rows<DREquipment>({
        {{"Id", "10101001"}, {"Suit", "7"}, {"Attributes", "CritRate,0.025,DodgeRate,0.035"}, {"Skill", "351"}},
        {{"Id", "10201001"}, {"Suit", "7"}},
    });
    // A rate of 1 leaves the first piece's 0.025 and 0.035 unscaled, right on the halves where
    // rounding matters.
    Rows<DRMainAttribute>({{{"Id", "20"}, {"SecondaryAttributeRate", "1"}}});
    // Pairs of a piece count and a buff: two worn pieces give 354, and 355 would need a third.
    Rows<DRSuit>({{{"Id", "7"}, {"SuitEffect", "2,354,3,355"}}});
    Rows<DRGift>({{{"Id", "1"}, {"CharacterId", "1"}, {"Level", "1"}, {"Attributes", "Hp,100,Fire,5"}}});
    // A row is chosen by talent and rank together, and its Type tells whether Param is a skill (1)
    // or a buff (2). Talent 50 at rank 2 must give 1011, not the 9999 of rank 1. Talent 52 points
    // to the same buff as the three-piece suit, so one check covers both.
    Rows<DRGiftSkill>({
        {{"Id", "1"}, {"TalentId", "50"}, {"Level", "1"}, {"Type", "1"}, {"Param", "9999"}},
        {{"Id", "2"}, {"TalentId", "50"}, {"Level", "2"}, {"Type", "1"}, {"Param", "1011"}},
        {{"Id", "3"}, {"TalentId", "51"}, {"Level", "1"}, {"Type", "2"}, {"Param", "356"}},
        {{"Id", "4"}, {"TalentId", "52"}, {"Level", "1"}, {"Type", "2"}, {"Param", "355"}},
    });
    Rows<DRTower>({{{"Id", "2"}, {"RewardBuff", "357"}}});
    Rows<DRBattleWeapon>({
        {{"Id", "1"}, {"AttackId", "Physics,10"}},
        {{"Id", "2"}, {"AttackId", "KillHp,0.1"}},
        {{"Id", "3"}, {"AttackId", "KillGold,0.5"}},
        {{"Id", "4"}, {"AttackId", "Fire,1"}},
        {{"Id", "5"}, {"AttackId", "HpRecover,3"}},
    });
    Rows<DRBattleAbility>({
        {{"Id", "351"}, {"Type", "1"}, {"Param", "1"}},
        {{"Id", "354"}, {"Type", "1"}, {"Param", "2"}},
        {{"Id", "355"}, {"Type", "1"}, {"Param", "3"}},
        {{"Id", "356"}, {"Type", "1"}, {"Param", "4"}},
        {{"Id", "357"}, {"Type", "1"}, {"Param", "5"}},
    });
    Rows<DRBattleSkill>({{{"Id", "1011"}, {"SkillId", "101"}, {"ManaCost", "50"}, {"CoolTime", "5"}}});
    Start();

    // This has to follow Start, since the cache is filled from the data table, whose rows must be
    // in place by then.
    Node& state = SceneRoot().AddChild("State");
    GameEntry::MyCDT = &state.Add<CacheDataTableComponent>();
    GameEntry::MyCDT->Fill(*GameEntry::DataTable);
    GameEntry::Character = &state.Add<CharacterComponent>();
    GameEntry::Equip = &state.Add<EquipmentComponent>();
    GameEntry::MyTrain = &state.Add<TrainComponent>();

    // Stored under its key, which is how the hero's equipList finds it by id. Bogus is no
    // attribute and must add nothing.
    GameEntry::Setting->SetObject(EquipModel::Key(1), EquipModel{.Id = 1,
                                                                 .CfgId = 10101001,
                                                                 .Level = 20,
                                                                 .MainProperty = {"Physics", 10},
                                                                 .RandomProperty = {{"Fire", 4}, {"Bogus", 9}},
                                                                 .CurStar = 2});
    GameEntry::Setting->SetObject(EquipModel::Key(2),
                                  EquipModel{.Id = 2, .CfgId = 10201001, .Level = 20, .MainProperty = {"Hp", 100}});
    // Place 3 holds 0 and place 4 names piece 99, which is not stored. Both must be passed over
    // without changing the sums or the suit's count.
    CharacterData aldric{.Id = kAldric, .level = 5, .equipList = {{1, 1}, {2, 2}, {3, 0}, {4, 99}}};
    aldric.talentData.TalenTreeUsedPointCount = 1;
    aldric.talentData.TalendSkill[50] = 2;
    aldric.talentData.TalendSkill[51] = 1;
    aldric.talentData.TalendSkill[52] = 0;
    GameEntry::Character->Set(kAldric, aldric);
    GameEntry::Character->Set(kUnlevelled, CharacterData{.Id = kUnlevelled, .level = 9});
    BattleTowerData{.TowerLayer = 2}.Store();
  }
  // These pointers are static and outlive the fixture, so they are reset before the next test can
  // follow them to this one's components.
  ~HeroBuild() override {
    GameEntry::MyCDT = nullptr;
    GameEntry::Character = nullptr;
    GameEntry::Equip = nullptr;
    GameEntry::MyTrain = nullptr;
  }

  bool Holds(int id) const { return model.BuffControl.Find(id) != nullptr; }

  AttackModel& model = hero.model;
};

TEST_F(HeroBuild, SumsTheLevelPiecesSuitTalentsAndTowerReward) {
  // Unlike InitHero alone, this leaves a model in which the buffs' bonuses are already counted.
  BattleManager::BuildHero(model, kAldric);

  // Hp: the level, the second piece's main property and the tree's 100.
  EXPECT_EQ(model.Hp, 500 + 100 + 100);
  EXPECT_EQ(model.MaxHp, 700);
  EXPECT_EQ(model.Mp, 60);
  EXPECT_EQ(model.MaxMp, 60);
  // Two stars: 1.1² on the first piece's properties; then its skill.
  EXPECT_THAT(model.Physics, Near(30 + 1.21f * 10 + 10));
  EXPECT_THAT(model.Fire, Near(1.21f * 4 + 5 + 1));
  // Whole percents, halves to the even neighbour: 2.5 % counts as 2 %, 3.5 % as 4 %.
  EXPECT_THAT(model.CritRate, Near(0.05f + 0.02f));
  // The critical rate also shows that stars do not raise these attributes: 0.025 × 1.21 is 3.025
  // %, which would count as 3 %.
  EXPECT_THAT(model.DodgeRate, Near(0.04f));
  EXPECT_EQ(model.HpRecover, 4 + 3);
  EXPECT_THAT(model.AtkSpeed, Near(1.2f));
  EXPECT_THAT(model.MpRatio, Near(0.8f));
  EXPECT_EQ(model.Haste, 0) << "the level's haste is not taken";
  EXPECT_EQ(model.MoveSpeed, 0);

  EXPECT_TRUE(Holds(kBladeOfPhysics));
  EXPECT_TRUE(Holds(kSuitOfTwo));
  EXPECT_FALSE(Holds(kSuitOfThree)) << "two pieces worn, and rank 0 gives no talent";
  EXPECT_TRUE(Holds(kFireTalent));
  EXPECT_TRUE(Holds(kTowerReward));
  ASSERT_EQ(model.SkillControl.SkillList.size(), 1);
  EXPECT_EQ(model.SkillControl.SkillList[0].Id, kSlash) << "the talent's row of its rank";
  EXPECT_THAT(model.SkillControl.SkillList[0].CostMp(), Near(40));
  // Comes only through the two-piece suit: buff 354 has Param 2, and weapon row 2 gives KillHp
  // 0.1.
  EXPECT_THAT(model.KillHp, Near(0.1f));
}

TEST_F(HeroBuild, BuffsGivenDuringTheBuildWaitForTheMarkedOrigins) {
  // The buffs are given here, but their bonuses are not in the numbers yet: Physics is 42.1
  // without the blade's 10, and HpRecover is 4 without the tower's 3.
  BattleManager::InitHero(model, kAldric, true);
  EXPECT_THAT(model.Physics, Near(30 + 1.21f * 10));
  EXPECT_EQ(model.HpRecover, 4);
  EXPECT_EQ(model.OriginProperties, std::nullopt);
}

TEST_F(HeroBuild, WithoutSkillsOnlyTheTowerRewardIsGiven) {
  BattleManager::InitHero(model, kAldric, false);
  EXPECT_THAT(model.SkillControl.SkillList, IsEmpty());
  // The piece's buff, the suit's and the talent's are all left out along with the skills.
  ASSERT_EQ(model.BuffControl.Buffs().size(), 1);
  EXPECT_TRUE(Holds(kTowerReward));
  EXPECT_EQ(model.Hp, 700) << "the pieces and the tree still count";
}

TEST_F(HeroBuild, AHeroWithoutALevelRowLeavesTheModelAsItWas) {
  BattleManager::BuildHero(model, kAldric);
  // A value that no build gives, so a rebuild or a refill to 700 would show.
  model.Hp = 321;
  // This hero is stored but has no row for level 9; hero 77 below is not stored at all.
  BattleManager::InitHero(model, kUnlevelled, true);
  BattleManager::InitHero(model, 77, true);
  EXPECT_EQ(model.Hp, 321);
  EXPECT_EQ(model.MaxHp, 700);
  EXPECT_TRUE(Holds(kSuitOfTwo));
}

TEST_F(HeroBuild, AHeroIsBuiltFromNothing) {
  // Leftovers of both kinds: Mp and MpRecover are overwritten by the level row, while nothing in
  // the build sets DiamondSplit or Ice, so these must be cleared.
  Set(model, {{"Mp", 80}, {"MpRecover", 5}, {"DiamondSplit", 0.3f}, {"Ice", 7}, {"Haste", 0.2f}});
  // The same skill that the talent gives; the list must still end with one entry.
  model.SkillControl.AddSkill(kSlash);
  BattleManager::BuildHero(model, kAldric);
  EXPECT_EQ(model.Mp, 60);
  EXPECT_EQ(model.MpRecover, 2);
  EXPECT_EQ(model.DiamondSplit, 0);
  EXPECT_EQ(model.Ice, 0);
  EXPECT_EQ(model.Haste, 0);
  EXPECT_EQ(model.SkillControl.SkillList.size(), 1);
}

}  // namespace
}  // namespace Lumenfall
