/*
 * Breaks a small, sound set of content in one way at a time and checks that the fault is reported
 * in the expected words. Each entry of kFaults pairs a change to the source files with the
 * problems it must cause; the Refusal test runs once per entry, builds fresh content, applies the
 * change and compares the whole list of problems. The entries rest on the exact rows and line
 * numbers that SmallContent produces, so a change to that content can require changes here.
 */
#include <gmock/gmock.h>

#include <functional>

#include "SmallContent.h"

namespace Lumenfall {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One case of the Refusal test. The change is kept as a function and runs inside the test, after
// all globals exist. Editing the content while kFaults is being built could call SmallContent too
// early, as its tables are globals of another source file and the order in which two files set up
// their globals is not fixed.
struct Fault {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  std::string name;
  std::function<void(SourceFiles&)> apply;
  std::vector<std::string> problems;
};

// Replaces the first match of from. The test fails with an exception when there is none, so an
// entry that no longer fits the content cannot pass unnoticed. Tabs in from tie it to neighbouring
// cells: for Boss, the cells 101, 101, 2 of the Stage row become 101, 2041, 2, and the check then
// finds no Enmey row 2041.
std::function<void(SourceFiles&)> Change(std::string file, std::string from, std::string to) {
  // Captures by value, because the parameters are gone by the time the test calls the function.
  return [=](SourceFiles& files) { Edit(files, file, from, to); };
}

std::function<void(SourceFiles&)> Append(std::string file, std::string line) {
  return [=](SourceFiles& files) { files.at(file) += line; };
}

// Leaves the references to the file in place, which is what the check must notice: without
// character_p_1.svg the Character row still asks for that sprite. The result of erase is not
// looked at, so a wrong path shows up as expected problems that do not appear.
std::function<void(SourceFiles&)> Remove(std::string file) {
  return [=](SourceFiles& files) { files.erase(file); };
}

// GoogleTest prints the parameter of a failed test with this; otherwise it would show the raw
// bytes of the struct. It has to be in Fault's namespace to be found.
std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.name; }

// One change can break several rules, and then each resulting problem is listed. In
// PieceOutsideTheNumbering the id 10105001, which is 10000000 + 1 × 100000 + 5 × 1000 + 1, becomes
// 10105002. EquipType 1 counts one piece of quality 5, so 10105001 is now missing, and the new id
// is refused because its n is 2 where only 1 is allowed. In LevelTwice the hero's second row
// changes from level 2 to level 1, so level 1 is there twice and level 2 not at all.
const Fault kFaults[] = {
    // Ids that name rows.
    {"Boss",
     Change("tables/Stage.txt", "101\t101\t2", "101\t2041\t2"),
     {"content/tables/Stage.txt:2: Boss: no Enmey row 2041"}},
    {"TalentOfATier",
     Change("tables/Gift.txt", "Hp,30\t101", "Hp,30\t105"),
     {"content/tables/Gift.txt:3: Skill_1: no GiftSkill row with TalentId 105"}},
    {"SkillOfAnActiveTalent",
     Change("tables/GiftSkill.txt", "2\tTalent/Slash\tslash\t1\t1011", "2\tTalent/Slash\tslash\t1\t1019"),
     {"content/tables/GiftSkill.txt:3: Param: no BattleSkill row 1019"}},
    {"ActionOfATriggeredAbility",
     Change("tables/BattleAbility.txt", "3\t1101000", "3\t1101001"),
     {"content/tables/BattleAbility.txt:2: Param: no BattleAction row 1101001"}},
    {"BuffOfAnAction",
     Change("tables/BattleAction.txt", "0,500101", "0,500109"),
     {"content/tables/BattleAction.txt:3: Param: no BattleAbility row 500109"}},
    {"ConditionOfASkill",
     Change("tables/BattleSkill.txt", "1\t7001\t", "1\t7002\t"),
     {"content/tables/BattleSkill.txt:3: ConditionIdArr: no condition model 7002"}},
    {"AbilityOfASuit",
     Change("tables/Suit.txt", "1,250110", "1,250111"),
     {"content/tables/Suit.txt:2: SuitEffect: no BattleAbility row 250111"}},
    {"BoxQualityOfAGroup",
     Change("tables/ShopGroup.txt", "{{1,50},{2,50}}", "{{1,50},{3,50}}"),
     {"content/tables/ShopGroup.txt:2: QualityRule: no ShopBoxQuality row 3"}},
    {"EnemyWithoutASkill",
     Change("tables/Enmey.txt", "\t10101\t0\t", "\t0\t0\t"),
     {"content/tables/Enmey.txt:2: SkillLevelId: no BattleSkill row 0"}},
    {"FamilyOfAModifier",
     Change("tables/BattleAdd.txt", "400001\t101", "400001\t102"),
     {"content/tables/BattleAdd.txt:2: SkillId: no BattleSkill row with SkillId 102"}},
    {"AbilityOfAShrine",
     Change("tables/StageEvent.txt", "610001\tprogress", "610002\tprogress"),
     {"content/tables/StageEvent.txt:2: Param: no BattleAbility row 610002"}},

    // Texts, pictures and sounds.
    {"Text",
     Change("tables/Stage.txt", "Chapter/1/Desc", "Chapter/9/Desc"),
     {"content/tables/Stage.txt:2: Describe: no text 'Chapter/9/Desc'"}},
    {"Sprite",
     Change("tables/Enmey.txt", "gloomcap_icon", "gloomcap_head"),
     {"content/tables/Enmey.txt:2: ResUrl: no sprite 'gloomcap_head' in the atlas monster"}},
    {"SpriteNamedById",
     Remove("art/atlas/character/character_p_1.svg"),
     {"content/tables/Character.txt:2: Id: no sprite 'character_p_1' in the atlas character"}},
    {"Texture",
     Change("tables/Stage.txt", "duskwood_blur", "dusk_blur"),
     {"content/tables/Stage.txt:2: MapBlurUrl: no texture 'dusk_blur' in guanka"}},
    {"SoundOfASkill",
     Change("tables/BattleSkill.txt", "skill_slash", "skill_slsh"),
     {"content/tables/BattleSkill.txt:2: SoundKey: no sound 'skill_slsh' in UISounds"}},
    {"InterfaceSound",
     Change("tables/Music.txt", "1\t101", "1\t109"),
     {"content/tables/Music.txt:2: Buttom: no sound '109' in UISounds"}},
    {"BoxPicture",
     Change("tables/ShopBoxQuality.txt", "BoxIcon\\box\t1\t{{1,70}", "box\t1\t{{1,70}"),
     {"content/tables/ShopBoxQuality.txt:2: BoxIconUrl: 'box' has no backslash before the sprite"}},
    {"Translation",
     Change("text/all.txt", "UI/Title\tWords\t文字", "UI/Title\tWords\t"),
     {"content/text/all.txt:27: Chinese: no translation of 'UI/Title'"}},
    {"Placeholders",
     Change("text/all.txt", "共{1}步之{0}\t共{1}步之{0}", "共{1}步之{0}\t共{1}步"),
     {"content/text/all.txt:28: Traditional: the placeholders of 'UI/Steps' are {1}, but in English {0}{1}"}},
    {"CharacterOfAText",
     Change("text/all.txt", "Hero/Ada\tWords", "Hero/Ada\tWords \U0001F600"),
     {"content/text/all.txt:2: English: the fonts lack '\U0001F600' (U+1F600)"}},
    {"CharacterOfAnAttribute",
     Change("tables/Attributes.zh-tw.txt", "生命", "生命\U0001F600"),
     {"content/tables/Attributes.zh-tw.txt:2: Name: the fonts lack '\U0001F600' (U+1F600)"}},
    {"TextOfATemplate",
     Change("templates/Popup/TipUIForm.xml", "UI/Title", "UI/Titel"),
     {"content/templates/Popup/TipUIForm.xml:1: title: no text 'UI/Titel'"}},
    {"SpriteOfATemplate",
     Change("templates/Popup/TipUIForm.xml", "MainView/word", "MainView/wrd"),
     {"content/templates/Popup/TipUIForm.xml:2: sprite: no sprite 'wrd' in the atlas MainView"}},

    {"SpriteOutsideAnAtlas",
     Change("templates/Popup/TipUIForm.xml", "MainView/word", "word"),
     {"content/templates/Popup/TipUIForm.xml:2: sprite: 'word' is not <atlas or folder>/<name>"}},
    {"Style",
     Change("templates/Popup/TipUIForm.xml", "style=\"body\"", "style=\"body bold\""),
     {"content/templates/Popup/TipUIForm.xml:3: style: no style 'bold' in Styles.xml"}},
    {"IncludedTemplate",
     Remove("templates/Cells/Row.xml"),
     {"content/templates/Popup/TipUIForm.xml:4: template: no template 'Cells/Row'"}},
    {"AttributeOfALanguage",
     Change("tables/Attributes.zh-cn.txt", "生命\tHp", "生命\tMp"),
     {"content/tables/Attributes.zh-cn.txt:2: Key: 'Mp' is not in Attributes.en-us",
      "content/tables/Attributes.zh-cn.txt: no row with Key 'Hp'"}},

    // Numbering and completeness.
    {"GapInMilestones",
     Change("tables/CarteReward.txt", "1\t1\t1\t100", "2\t1\t1\t100"),
     {"content/tables/CarteReward.txt:2: Id: 2 where 1 comes next: the ids count from 1 without gaps"}},
    {"PieceMissingFromItsType",
     Change("tables/EquipType.txt", "1,1,1,1,1", "1,1,2,1,1"),
     {"content/tables/EquipType.txt:2: EquipCount: no Equipment row 10103002"}},
    {"PieceOutsideTheNumbering",
     Change("tables/Equipment.txt", "10105001", "10105002"),
     {"content/tables/EquipType.txt:2: EquipCount: no Equipment row 10105001",
      "content/tables/Equipment.txt:6: Id: 10105002 is not 10000000 + type 1 × 100000 + quality 5 × 1000 + n with n "
      "from 1 to 1"}},
    {"LevelTwice",
     Change("tables/CharacterLevel.txt", "102\t1\t2\t", "102\t1\t1\t"),
     {"content/tables/CharacterLevel.txt:3: Level: hero 1 has level 1 already on line 2",
      "content/tables/Character.txt:2: Id: no CharacterLevel row for hero 1 at level 2"}},
    {"PointCountMissing",
     Change("tables/Gift.txt", "100\t1\t0\t", "100\t1\t2\t"),
     {"content/tables/Character.txt:2: Id: no Gift row for hero 1 at point count 0"}},
    {"GapInRanks",
     Change("tables/GiftSkill.txt", "1012\t101\t2", "1012\t101\t3"),
     {"content/tables/GiftSkill.txt:3: Level: talent 101 has rank 3 but no rank 2"}},
    {"ConditionIdsOverlap",
     Change("tables/BattleAttributes.txt", "7001", "6000"),
     {"content/tables/BattleSkill.txt:3: ConditionIdArr: no condition model 7001",
      "content/tables/BattleAttributes.txt:2: Id: 6000 is a BattleChance row too: the two share their ids"}},

    // What the rules assume.
    {"TalentsOpenLate",
     Change("tables/ClientConfig.txt", "\t2\t1\t0.75", "\t3\t1\t0.75"),
     {"content/tables/ClientConfig.txt:2: GiftUnlock: 3, but the talent tree must open by level 2"}},
    {"PowerComesBackSlowly",
     Change("tables/ClientConfig.txt", "\t60\t", "\t61\t"),
     {"content/tables/ClientConfig.txt:2: PowerResumeCD: 61, but a hero regains a power point every 60 seconds"}},
    {"HeroCellsDisagree",
     Change("tables/ClientConfig.txt", "\t1\t1\t2\t", "\t1\t3\t2\t"),
     {"content/tables/ClientConfig.txt:2: CombatPosition: no Stage row 3",
      "content/tables/ClientConfig.txt:2: CombatPosition: 3 differs from CharacterUnlock 1"}},
    {"HeroAppearsElsewhere",
     Change("tables/Character.txt", "hero_1\t1", "hero_1\t2"),
     {"content/tables/Character.txt:2: AppearFieldId: no Stage row 2",
      "content/tables/Character.txt:2: AppearFieldId: 2, but ClientConfig's CharacterUnlock gives this hero chapter "
      "1"}},
    {"FirstFreeBoxWaits",
     Change("tables/ShopBox.txt", "1\t0\t300", "1\t60\t300"),
     {"content/tables/ShopBox.txt:2: FirstTime: 60, but the first free box is ready in a new game"}},
    {"DiamondBoxForGold",
     Change("tables/ShopGroup.txt", "{{1,50},{2,50}}", "{{1,50},{21,50}}"),
     {"content/tables/ShopGroup.txt:2: QualityRule: box quality 21 is not one of 1 to 5, those of a gold page"}},
    {"OnlyTheCheapestBox",
     Change("tables/ShopGroup.txt", "{{1,50},{2,50}}", "{{1,50},{2,0}}"),
     {"content/tables/ShopGroup.txt:2: QualityRule: weighs no box quality but 1, so a page could never be drawn"}},
    {"WeightsWithoutPairs",
     Change("tables/ShopBox.txt", "{{1,10}}", "{1,10}"),
     {"content/tables/ShopBox.txt:2: PartRule: '{1,10}' is not a list of {value, weight} pairs"}},
    {"BoxGivesNoPiece",
     Change("tables/EquipType.txt", "1,1,1,1,1", "1,1,1,1,0"),
     {"content/tables/Equipment.txt:6: Id: 10105001 is not 10000000 + type 1 × 100000 + quality 5 × 1000 + n with n "
      "from 1 to 0",
      "content/tables/ShopGroup.txt:3: PartRule: gives body part 1 at quality 5, of which EquipType 1 has no piece"}},
    {"BuffOfHealth",
     Change("tables/BattleWeapon.txt", "PhysicsUp", "HpUp"),
     {"content/tables/BattleWeapon.txt:2: AttackId: no attribute buff may raise HpUp"}},
    {"GoldInTheTower",
     Change("tables/Tower.txt", "201,32", "501,32"),
     {"content/tables/Tower.txt:2: EventRatio: 501: the tower has no gold event"}},
    {"TooFewEnemyBuffs",
     Change("tables/TowerRankBuff.txt", "3\t1\t", "3\t0\t"),
     {"content/tables/TowerRankBuff.txt: 2 hero buffs and 1 enemy buffs, where the tower draws one and two"}},
    {"PieceInTwoSuitsOfAHero",
     [](SourceFiles& files) {
       Append("tables/Suit.txt", "12\tSuit/Warden\t#5b9be6\t0\t1,250110\t10102001\n")(files);
       // This row ties suit 12 to hero 1, who already has suit 11. The second problem is about two
       // suits of one hero, so it needs this row and is reported on it.
       Append("tables/Train.txt", "12\tHp,1\t0\t12\t1\t1\n")(files);
     },
     {"content/tables/Suit.txt:3: SuitPart: 10102001 belongs to suit 11",
      "content/tables/Train.txt:3: SuitId: suit 12 shares the piece 10102001 with suit 11 of hero 1"}},
    {"SuitNeverComplete",
     Change("tables/Suit.txt", "1,250110", "2,250110"),
     {"content/tables/Suit.txt:2: SuitEffect: 2 pieces can never be worn together: the suit covers 1 of the body "
      "parts"}},
    {"MilestoneOutOfReach",
     Change("tables/CarteReward.txt", "1\t1\t1\t100", "1\t2\t1\t100"),
     {"content/tables/CarteReward.txt:2: Count: 2, more than the 1 pieces of the top quality"}},
    {"ConversionRule",
     Change("tables/EquipQuality.txt", "1_100", "1-100"),
     {"content/tables/EquipQuality.txt:2: TransformQualityRate: '1-100' is not a quality and its weight, as 3_70"}},
    {"TwoTalentsOneSkill",
     Change("tables/GiftSkill.txt", "slash\t2\t250110", "slash\t1\t1011"),
     {"content/tables/Gift.txt:3: Skill_2: talents 101 and 102 of hero 1 both give skill family 101"}},
    {"Attribute",
     Change("tables/Equipment.txt", "HitRate,0.02", "HitRat,0.02"),
     {"content/tables/Equipment.txt:2: Attributes: no attribute 'HitRat'"}},
    {"RolledAttribute",
     Change("tables/Equipment.txt", "Physics,Fire", "Physics,Haste"),
     {"content/tables/Equipment.txt:3: MainAttribute: 'Haste' has no range in MainAttribute"}},
    {"ConditionKey",
     Change("tables/BattleChance.txt", "Rate,1", "Rat,1"),
     {"content/tables/BattleChance.txt:2: Param: no condition key 'Rat'"}},
    {"SkillOfACondition",
     Change("tables/BattleChance.txt", "skillId,101", "skillId,1011"),
     {"content/tables/BattleChance.txt:3: Param: no BattleSkill row with SkillId 1011"}},
    {"StepsWithoutRanks",
     Change("tables/Stage.txt", "1,1,1", "1,1"),
     {"content/tables/Stage.txt:2: RankSequence: 2 ranks for 3 steps"}},
    {"TriggeredAbilityNeverFires",
     Change("tables/BattleAbility.txt", "110100\t0\t0\t0\t0\t0\t6000", "110100\t0\t0\t0\t0\t0\t"),
     {"content/tables/BattleAbility.txt:2: ChanceIdArr: a triggered ability needs a condition model to fire by"}},
    {"AbilityThatTheRulesKnow",
     Change("tables/BattleAbility.txt", "600105", "600106"),
     {"content/tables/BattleAbility.txt: no row 600105, which the rules know by its id"}},
};

class Refusal : public ::testing::TestWithParam<Fault> {};

// The ground the other tests stand on: a problem in the unbroken content would turn up in the
// lists of the faults as well. When this fails along with many Refusal tests, look here first.
TEST(RefusalOfNothing, TheSmallContentBakesClean) { EXPECT_THAT(ProblemsOf(SmallContent()), IsEmpty()); }

TEST_P(Refusal, SaysWhereAndWhat) {
  SourceFiles files = SmallContent();
  GetParam().apply(files);
  // Compares number, order and full text, so an extra problem fails the test just as a missing one
  // does. Rewording a message or reordering the checks means updating the entries too.
  EXPECT_THAT(ProblemsOf(files), ElementsAreArray(GetParam().problems));
}

// The last argument names each test by its fault, giving OneFault/Refusal.SaysWhereAndWhat/Boss
// where an index would stand by default, so a single fault can be run with a filter. GoogleTest
// refuses two tests with the same name.
INSTANTIATE_TEST_SUITE_P(OneFault, Refusal, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Lumenfall
