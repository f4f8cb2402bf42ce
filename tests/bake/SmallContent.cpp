/*
 * Builds a small set of source files in memory that passes the content check, and offers the means
 * to alter and check it. SmallContent turns the lists at the top into files keyed by their path
 * below the content folder; Edit changes one of them, and ProblemsOf checks a whole set and
 * returns the problems as lines. The rows refer to one another by id and to texts, pictures and
 * sounds by name, so removing an entry from one list can make rows elsewhere invalid.
 */
#include "SmallContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "bake/check/CheckContent.h"
#include "data/RowTypes.h"

namespace Lumenfall {
namespace {

// Rows with their cells separated by '|'.
const std::map<std::string, std::vector<std::string>> kTables = {
    {"ClientConfig", {"1|7200|3|80|60|10101001|300|1800|43200|2|1|1|2|1|0.75|10|1|1|1|1|1"}},
    {"AdverntureConst", {"1|0|0|0|0|1,1.1|1,0.9"}},
    {"BagConstList", {"1|6|4|6|1|8|24|12"}},
    {"Music", {"1|101|101|101|101|101|101|101|101|101|101|0|0|0|0"}},
    {"Character", {"1|Hero/Ada|Hero/Ada/Job|0|hero_1|1|Hero/Ada/Desc|0|0"}},
    {"CharacterLevel",
     {"101|1|1|300|80|5|8|13|11|0|0|1|0|0.08|0|0|0.02|0.05|0|0|0|30|1",
      "102|1|2|330|85|5|8|14|11|0|0|1|0|0.08|0|0|0.02|0.05|0|0|0|65|1"}},
    {"Gift", {"100|1|0|0|Hp,0|0|0|0|0", "101|1|1|0|Hp,30|101|102|0|0"}},
    {"GiftSkill",
     {"1011|101|1|Talent/Slash|slash|1|1011", "1012|101|2|Talent/Slash|slash|1|1011",
      "1021|102|1|Talent/Slash|slash|2|250110"}},
    {"Train", {"11|Hp,120|0|11|1|1"}},
    {"Equipment",
     {"10101001|HitRate,0.02|Piece/Sword|Sword|0|0|1|1|sword|1|1|0|Physics|0",
      "10102001|HitRate,0.02|Piece/Sword|Sword|0|0|1|1|sword|2|1|11|Physics,Fire|0",
      "10103001|HitRate,0.02|Piece/Sword|Sword|0|0|1|1|sword|3|1|0|Physics|0",
      "10104001|HitRate,0.02|Piece/Sword|Sword|0|0|1|1|sword|4|1|0|Physics|0",
      "10105001|HitRate,0.02|Piece/Sword|Sword|Piece/Sword/Desc|0|1|1|sword|5|1|0|Physics|250110"}},
    {"EquipPart",
     {"1|Weapon|EquipPart1|0|0", "2|Off-hand|EquipPart1|0|0", "3|Head|EquipPart1|0|0", "4|Body|EquipPart1|0|0",
      "5|Hands|EquipPart1|0|0", "6|Feet|EquipPart1|0|0", "7|Neck|EquipPart1|0|0", "8|Ring|EquipPart1|0|0"}},
    {"EquipType", {"1|Sword|EquipType1|1|2|1,1,1,1,1"}},
    {"EquipQuality",
     {"1|EquipQuality1|0|0|0|1|0,50,0|0|light|back|word|frame|0|#ffffff|0|0|0|100|1|1_100",
      "2|EquipQuality1|0|0|0|1|0,50,0|0|light|back|word|frame|0|#ffffff|0|0|0|100|1|2_100",
      "3|EquipQuality1|0|0|0|1|0,50,0|0|light|back|word|frame|0|#ffffff|0|0|0|100|1|3_100",
      "4|EquipQuality1|0|0|0|1|0,50,0|0|light|back|word|frame|0|#ffffff|0|0|0|100|1|4_100",
      "5|EquipQuality1|0|0|0|1|0,50,0|0|light|back|word|frame|0|#ffffff|0|0|0|100|1|5_100"}},
    {"MainAttribute", {"1|8,12|8,12|8,12|8,12|85,115|51,69|6,8|5,7|1"}},
    {"Attributes.en-us", {"1|Health|Hp|0|0|0|0"}},
    {"Attributes.zh-cn", {"1|生命|Hp|0|0|0|0"}},
    {"Attributes.zh-tw", {"1|生命|Hp|0|0|0|0"}},
    {"Suit", {"11|Suit/Warden|#5b9be6|0|1,250110|10102001"}},
    {"FurnaceLevel", {"1|0|0|4|4"}},
    {"FurnaceQuality", {"1|0|0|1|1", "2|0|0|1|1", "3|0|0|1|1", "4|0|0|1|1", "5|0|0|1|1"}},
    {"CarteReward", {"1|1|1|100"}},
    {"ShopBox", {"1|0|300|{{1,10}}|11", "2|240|7200|{{1,10}}|11", "3|1200|28800|{{1,10},{2,0}}|11"}},
    {"ShopBoxQuality",
     {"1|Gold 1|cell|cell_suit|BoxIcon\\box|1|{{1,70},{2,30}}", "2|Gold 2|cell|cell_suit|BoxIcon\\box|2|{{2,100}}",
      "11|Free|cell|cell_suit|BoxIcon\\box|0|{{1,100}}", "21|Diamond 1|cell|cell_suit|BoxIcon\\box|1|{{3,100}}",
      "22|Diamond 2||cell_suit|BoxIcon\\box|2|{{5,100}}"}},
    {"ShopGroup", {"101|{{1,50},{2,50}}|{{1,10}}|1|0|60", "201|{{21,50},{22,50}}|{{1,10}}|1|1|10"}},
    {"ShopPage", {"1|Cart|ShopGrade1|1|101,201"}},
    {"Skill", {"1|Talent/Slash|Talent/Slash/1|0|slash|0|0"}},
    {"Enmey", {"101|Enemy/Gloomcap|1|0|gloomcap_icon|gloomcap|0|0|0|10101|0|Hp,100,Physics,4|Def,0"}},
    {"EnmeyLevel", {"1|10|0|12|Hp,2|1"}},
    {"Stage", {"1|Chapter/1|0|0|duskwood|duskwood_blur|3|1|1|1,1,1|1|Chapter/1/Desc|201,19,501,39|101|101|2|0.03|0|0"}},
    {"StageEvent",
     {"201|Event/Shrine|event_shrine|0|0|0|610001|progress", "501|Event/Gold|event_gold|0|0|0|50,50|progress"}},
    {"Tower", {"1|400001|400001|tower_ready|tower|tower_blur|3|1|190|18|Hp,3|1.01|201,32"}},
    {"TowerRankBuff", {"1|0|400001|0", "2|1|400001|0", "3|1|400001|0"}},
    {"BattleSkill",
     {"1011|101|1|0|skill_slash|0|0|110100|12|5|Talent/Slash|Talent/Slash/1",
      "10101|10101|1|7001|skill_slash|0|0|110100|0|5|Talent/Slash|Talent/Slash/1"}},
    {"BattleAbility",
     {"110100|0|0|0|0|0|6000|0|0|3|1101000|0|0", "250110|0|0|0|1|1||0|0|1|250110|Suit/Warden/Effect|0",
      "400001|0|0|0|1|1||0|0|2|400001|Tower/Haste|0", "610001|0|0|0|0|1|6000|0|0|3|6100010|Tower/Haste|0",
      "500101|0|stun|1|1|0||0|0|5||Status/Stun|0", "500102|0|stun|2|1|0||0|0|5||Status/Stun|0",
      "500103|0|stun|1|1|0||0|0|5||Status/Stun|0", "500104|0|stun|2|1|0||0|0|5||Status/Stun|0",
      "600105|0|0|0|1|1||0|0|5||Status/Stun|0"}},
    {"BattleAction", {"1101000|1|1|AllAttack,0.9,Fire,0.2", "6100010|0|5|0,500101"}},
    {"BattleEffect", {"1|fx_slash|0|0|0"}},
    {"BattleWeapon", {"250110|PhysicsUp,0.08"}},
    {"BattleAdd", {"400001|101|2|0.1"}},
    {"BattleChance", {"6000|0|Rate,1", "6001|0|skillId,101"}},
    {"BattleAttributes", {"7001|ShieldMax,0.001"}},
    {"BattleAttack", {"1|0|0|0|0"}},
    {"BattleCondition", {"1|0"}},
};

const char* const kTexts[] = {"Hero/Ada",           "Hero/Ada/Job",
                              "Hero/Ada/Desc",      "Talent/Slash",
                              "Talent/Slash/1",     "Piece/Sword",
                              "Piece/Sword/Desc",   "EquipPart1",
                              "EquipType1",         "EquipQuality1",
                              "Character/quality1", "Character/quality2",
                              "Character/quality3", "Character/quality4",
                              "Character/quality5", "Suit/Warden",
                              "Suit/Warden/Effect", "ShopGrade1",
                              "Enemy/Gloomcap",     "Chapter/1",
                              "Chapter/1/Desc",     "Event/Shrine",
                              "Event/Gold",         "Tower/Haste",
                              "Status/Stun",        "UI/Title"};

// Atlas and sprite name, which together form the path below art/atlas without its extension. No
// table cell holds character_p_1: the check derives that name from the Id of the Character row,
// here 1.
const char* const kSprites[] = {
    "character/hero_1", "character/character_1", "character/character_p_1", "skill/slash",  "skill/stun",
    "skill/fx_slash",   "equip/sword",           "MainView/word",           "BoxIcon/cell", "BoxIcon/cell_suit",
    "BoxIcon/box",      "monster/gloomcap_icon", "monster/gloomcap"};

const char* const kTextures[] = {"bgguan/light",    "bgguan/back",          "wenzi/word",          "kuang/frame",
                                 "guanka/duskwood", "guanka/duskwood_blur", "guanka/event_shrine", "guanka/event_gold",
                                 "guanka/progress", "guanka/tower_ready",   "guanka/tower",        "guanka/tower_blur"};

const char* const kSounds[] = {"Music/1", "UISounds/101", "UISounds/skill_slash"};

// Takes the column names from the row class itself, so the heading follows when a column is added
// or renamed, while the rows in kTables have to be adapted by hand. The part before the first dot
// picks the row type, so the three Attributes variants get the same heading.
std::string HeadingOf(const std::string& table) {
  std::vector<std::string> columns;
  // The row made here is a temporary that lives until the end of the statement, long enough for
  // the visit; the names are copied out of their views into strings.
  FindRowType(table.substr(0, table.find('.')))->createRow()->VisitColumns([&](std::string_view name, ColumnValue) {
    columns.emplace_back(name);
  });
  return fmt::format("#{}\n", fmt::join(columns, "\t"));
}

}  // namespace

SourceFiles SmallContent() {
  SourceFiles files;
  for (const auto& [table, rows] : kTables) {
    std::string text = HeadingOf(table);
    // By value, because the map is constant and the replacement works in place. A cell cannot
    // contain a '|' of its own, as it would be split in two.
    for (std::string row : rows) {
      std::ranges::replace(row, '|', '\t');
      text += row + "\n";
    }
    files[fmt::format("tables/{}.txt", table)] = text;
  }
  // Written out by hand, as its layout differs: the '#' has a cell to itself and the row starts
  // with an empty cell.
  files["tables/UIForm.txt"] =
      "#\tId\tNote\tAssetName\tUIGroupName\tAllowMultiInstance\tPauseCoveredUIForm\n"
      "\t1\tToast\tPopup/TipUIForm\tPopup\tTrue\tFalse\n";

  std::string texts = "#Key\tEnglish\tChinese\tTraditional\n";
  for (const char* key : kTexts) texts += fmt::format("{}\tWords\t文字\t文字\n", key);
  // The translations put {1} before {0}, which must pass: they need the same placeholders as the
  // English text but may order them differently.
  texts += "UI/Steps\t{0} steps of {1}\t共{1}步之{0}\t共{1}步之{0}\n";
  files["text/all.txt"] = texts;

  for (const char* sprite : kSprites) {
    files[fmt::format("art/atlas/{}.svg", sprite)] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  }
  for (const char* texture : kTextures) {
    files[fmt::format("art/textures/{}.svg", texture)] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";
  }
  // Three bytes are enough, as neither the check nor a bake of this content complains about them.
  for (const char* sound : kSounds) files[fmt::format("audio/{}.mp3", sound)] = "ID3";

  files["templates/Popup/TipUIForm.xml"] = R"(<Popup title="UI/Title" size="600 420">
  <Image sprite="MainView/word"/>
  <Text key="UI/Steps" style="body"/>
  <Include template="Cells/Row"/>
</Popup>
)";
  files["templates/Cells/Row.xml"] = "<Node/>\n";
  files["templates/Styles.xml"] = "<Styles>\n  <Style name=\"body\" fontSize=\"28\"/>\n</Styles>\n";
  return files;
}

void Edit(SourceFiles& files, const std::string& file, std::string_view from, std::string_view to) {
  std::string& text = files.at(file);
  // Only the first match counts, so a text that also occurs earlier in the file has to be given
  // with more of its surroundings.
  const auto at = text.find(from);
  // Throws rather than leaving the file as it was, since a test would otherwise go on with content
  // it takes to be changed.
  if (at == std::string::npos) throw std::invalid_argument(fmt::format("{} holds no '{}'", file, from));
  text.replace(at, from.size(), to);
}

std::vector<std::string> ProblemsOf(const SourceFiles& files) {
  Problems problems;
  // Both steps are given the same list, so the result can hold faults found while the content is
  // built as well as those found by the checks. An empty result means the content was accepted.
  const Content content(files, problems);
  CheckContent(content, problems);
  return problems.Lines();
}

}  // namespace Lumenfall
