/*
 * Tests the content tables against the game's rules: counts, ranges, pairings and agreements
 * between tables that go beyond looking up one id. CheckRules runs the passes one after another;
 * each reads typed rows from the shared ContentIndex and adds what breaks a rule to its problem
 * list. The passes hand no results to each other, but some skip malformed data quietly because
 * another pass reports it. Most build small maps from one table first and then walk a second table
 * against them, so the order of loops within a pass matters.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "bake/check/Checks.h"
#include "battle/rules/PropertyKey.h"
#include "data/rows/BattleRows.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/StageRows.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

constexpr int kPowerResumeSeconds = 60;
constexpr int kLatestTalentLevel = 2;
constexpr int kFreeBoxes = 3;
constexpr int kGoldEvent = 501;
constexpr std::array kStageEvents = {201, 301, 401, kGoldEvent};
constexpr std::array kFixedAbilities = {500101, 500102, 500103, 500104, 600105};
// The box qualities that each currency's pages may draw.
constexpr std::pair<int, int> kGoldBoxes = {1, 5};
// Both ranges include their ends and they do not overlap, which lets CheckShop tell the currency
// from the lower bound alone.
constexpr std::pair<int, int> kDiamondBoxes = {21, 25};
// The rules expect no buff to change the size of the health and mana pools.
constexpr std::array<std::string_view, 4> kNoBuffAttributes = {"Hp", "Mp", "HpUp", "MpUp"};
constexpr std::array<std::string_view, 5> kElements = {"Physics", "Fire", "Ice", "Poison", "AllAttack"};
// The keys that a condition model can test: the fighter's own, then those of the battle event.
constexpr std::array<std::string_view, 14> kConditionKeys = {"Rate",       "IsSelf", "HpMin",  "HpMax",  "ShieldMax",
                                                             "MpMax",      "dt",     "isSelf", "stage",  "isAttack",
                                                             "attackType", "isHit",  "isCrit", "skillId"};

// Compares with ==, so a std::string can be looked up among string_views without a conversion at
// the call.
template <class Container, class Value>
bool Holds(const Container& container, const Value& value) {
  return std::ranges::find(container, value) != std::ranges::end(container);
}

void CheckFirstRows(const ContentIndex& index) {
  for (const std::string_view name : {"ClientConfig", "AdverntureConst", "BagConstList", "Music"}) {
    const SourceTable* const table = index.Table(name);
    // Only a table that exists but has no rows is a problem; a missing one is passed over. With no
    // row to point at, the place is just the file.
    if (table && table->rows.empty()) {
      index.problems().Add({table->file}, "the game reads the first row, and there is none");
    }
  }
}

// Only the first row is checked. CharacterUnlock, CombatPosition and the rows of Character run in
// parallel: entry i of each list belongs to the hero in row i, so reordering the heroes means
// reordering both lists.
void CheckClientConfig(const ContentIndex& index) {
  const auto configs = index.Rows<DRClientConfig>("ClientConfig");
  // Keeps front() off an empty list. CheckFirstRows reports a table without rows.
  if (configs.empty()) return;
  const auto& [config, place] = configs.front();
  Problems& problems = index.problems();
  if (config.GiftUnlock > kLatestTalentLevel) {
    problems.Add(place, "GiftUnlock",
                 fmt::format("{}, but the talent tree must open by level {}", config.GiftUnlock, kLatestTalentLevel));
  }
  if (config.PowerResumeCD != kPowerResumeSeconds) {
    problems.Add(place, "PowerResumeCD",
                 fmt::format("{}, but a hero regains a power point every {} seconds", config.PowerResumeCD,
                             kPowerResumeSeconds));
  }
  if (config.MaxLevel < 1) problems.Add(place, "MaxLevel", fmt::format("{} is not a level", config.MaxLevel));

  const auto heroes = index.Rows<DRCharacter>("Character");
  if (config.CharacterUnlock.size() != heroes.size()) {
    problems.Add(place, "CharacterUnlock",
                 fmt::format("{} entries for {} heroes", config.CharacterUnlock.size(), heroes.size()));
  }
  if (config.CombatPosition != config.CharacterUnlock) {
    problems.Add(place, "CombatPosition",
                 fmt::format("{} differs from CharacterUnlock {}", fmt::join(config.CombatPosition, ","),
                             fmt::join(config.CharacterUnlock, ",")));
  }
  // Stops at the shorter of the two, since a difference in length is reported above but does not
  // end the check. With 3 entries for 4 heroes, the first three are still compared.
  for (std::size_t i = 0; i < heroes.size() && i < config.CharacterUnlock.size(); ++i) {
    const auto& [hero, heroPlace] = heroes[i];
    if (hero.AppearFieldId != config.CharacterUnlock[i]) {
      problems.Add(heroPlace, "AppearFieldId",
                   fmt::format("{}, but ClientConfig's CharacterUnlock gives this hero chapter {}", hero.AppearFieldId,
                               config.CharacterUnlock[i]));
    }
  }
}

// Each entry must be a pair of whole numbers: a value and its weight.
void CheckWeights(const ContentIndex& index, const Place& place, std::string_view column, const BraceList& rule) {
  // The first bad pair ends the check, because the message quotes the whole rule and would only be
  // repeated for the next one.
  for (const BraceList& pair : rule.items) {
    const bool sound =
        pair.IsList() && pair.items.size() == 2 && std::ranges::all_of(pair.items, [](const BraceList& leaf) {
          // Text that is no whole number becomes -1 and so fails the same test as a negative one.
          // A weight of 0 passes.
          return !leaf.IsList() && ParseNumber<int>(leaf.text).value_or(-1) >= 0;
        });
    if (!sound) {
      return index.problems().Add(place, column,
                                  fmt::format("'{}' is not a list of {{value, weight}} pairs", rule.ToString()));
    }
  }
  // An empty rule goes through the loop without a complaint, so it needs a test of its own.
  if (rule.items.empty()) index.problems().Add(place, column, "the rule is empty");
}

void CheckShop(const ContentIndex& index) {
  const auto freeBoxes = index.Rows<DRShopBox>("ShopBox");
  // Asking for the table as well keeps a missing ShopBox from being reported as one with too few
  // rows.
  if (const SourceTable* table = index.Table("ShopBox"); table && freeBoxes.size() < kFreeBoxes) {
    index.problems().Add({table->file}, fmt::format("{} rows for the {} free boxes", freeBoxes.size(), kFreeBoxes));
  }
  if (!freeBoxes.empty() && freeBoxes[0].row.FirstTime != 0) {
    index.problems().Add(freeBoxes[0].place, "FirstTime",
                         fmt::format("{}, but the first free box is ready in a new game", freeBoxes[0].row.FirstTime));
  }
  for (const auto& [row, place] : freeBoxes) CheckWeights(index, place, "PartRule", row.PartRule);
  for (const auto& [row, place] : index.Rows<DRShopBoxQuality>("ShopBoxQuality")) {
    CheckWeights(index, place, "QualityWeight", row.QualityWeight);
  }

  // The currency of a group is its place in a grade's list.
  std::map<int, std::pair<int, int>> boxesOfGroup;
  // This loop has to finish before the groups are checked, since it is what gives a group its
  // range. If several pages list the same group, the last assignment stands.
  for (const auto& [row, place] : index.Rows<DRShopPage>("ShopPage")) {
    if (row.Pi.size() != 2) {
      index.problems().Add(place, "Pi",
                           fmt::format("{} groups where there is one for gold and one for diamonds", row.Pi.size()));
    }
    // A wrong number of groups does not end the work on the row: a lone entry still counts as the
    // gold group, and entries after the second are ignored.
    if (!row.Pi.empty()) boxesOfGroup[row.Pi[0]] = kGoldBoxes;
    if (row.Pi.size() > 1) boxesOfGroup[row.Pi[1]] = kDiamondBoxes;
  }
  for (const auto& [row, place] : index.Rows<DRShopGroup>("ShopGroup")) {
    CheckWeights(index, place, "QualityRule", row.QualityRule);
    CheckWeights(index, place, "PartRule", row.PartRule);
    // Becomes true once a quality other than 1 has a weight above 0. {1,70},{2,30} sets it, while
    // {1,70},{2,0} leaves it false and is reported after the loop.
    bool beyondFirst = false;
    const auto boxes = boxesOfGroup.find(row.Id());
    for (const BraceList& pair : row.QualityRule.items) {
      // CheckWeights has already reported a pair of the wrong size; skipping it here keeps the
      // reads of items[0] and items[1] in bounds.
      if (pair.items.size() != 2) continue;
      const int quality = ParseNumber<int>(pair.items[0].text).value_or(0);
      beyondFirst |= quality != 1 && ParseNumber<int>(pair.items[1].text).value_or(0) > 0;
      // A group that no page lists has no currency and so no range to keep to. The line above must
      // stay ahead of this one, as beyondFirst applies to such groups too.
      if (boxes == boxesOfGroup.end()) continue;
      const auto [low, high] = boxes->second;
      // The weight plays no part here, so a quality outside the range is reported even at weight
      // 0. In a diamond group, quality 5 fails because it is below 21.
      if (quality < low || quality > high) {
        index.problems().Add(place, "QualityRule",
                             fmt::format("box quality {} is not one of {} to {}, those of a {} page", quality, low,
                                         high, low == kGoldBoxes.first ? "gold" : "diamond"));
      }
    }
    if (!beyondFirst) {
      index.problems().Add(place, "QualityRule", "weighs no box quality but 1, so a page could never be drawn");
    }
  }
}

// The values of a {value, weight} rule that can be drawn.
std::vector<int> Drawable(const BraceList& rule) {
  std::vector<int> values;
  for (const BraceList& pair : rule.items) {
    // A weight that cannot be read counts as 0, and such entries are dropped: {1,70},{2,0},{3,30}
    // gives 1 and 3. Malformed pairs are left out silently, as CheckWeights is the one to report
    // them.
    if (pair.items.size() != 2 || ParseNumber<int>(pair.items[1].text).value_or(0) <= 0) continue;
    if (const auto value = ParseNumber<int>(pair.items[0].text)) values.push_back(*value);
  }
  return values;
}

// A box draws a body part, then a type of that part, a quality and a number n from 1 to the type's count at that
// quality; a count of 0 still draws n = 1, a piece that is not there.
void CheckDrawnPieces(const ContentIndex& index, const Place& place, const BraceList& partRule,
                      const std::set<int>& qualities, bool firstTypeOnly) {
  const auto types = index.Rows<DREquipType>("EquipType");
  for (const int part : Drawable(partRule)) {
    bool found = false;
    for (const auto& [type, typePlace] : types) {
      // With firstTypeOnly, just the first EquipType row for the part counts, in the order of the
      // table; otherwise each type of that part has to have pieces.
      if (type.Part != part || (found && firstTypeOnly)) continue;
      found = true;
      for (const int quality : qualities) {
        // Qualities that the type's list does not reach are skipped, which also keeps the index
        // below in bounds.
        if (quality < 1 || quality > std::ssize(type.EquipCount)) continue;
        // Qualities count from 1 and the list from 0. With EquipCount 4, 0, 2, quality 2 reads
        // index 1, finds 0 and is reported.
        if (type.EquipCount[quality - 1] < 1) {
          index.problems().Add(place, "PartRule",
                               fmt::format("gives body part {} at quality {}, of which EquipType {} has no piece", part,
                                           quality, type.Id()));
        }
      }
    }
    // Reported even when no quality can be drawn, because the search for a type does not depend on
    // the qualities.
    if (!found) index.problems().Add(place, "PartRule", fmt::format("no EquipType is for body part {}", part));
  }
}

void CheckBoxContents(const ContentIndex& index) {
  // Maps a ShopBoxQuality id to the qualities of equipment that such a box can give. Both loops
  // below read it, so it has to be complete before they start.
  std::map<int, std::set<int>> qualitiesOfBox;
  for (const auto& [row, place] : index.Rows<DRShopBoxQuality>("ShopBoxQuality")) {
    for (const int quality : Drawable(row.QualityWeight)) qualitiesOfBox[row.Id()].insert(quality);
  }
  for (const auto& [row, place] : index.Rows<DRShopBox>("ShopBox")) {
    // A Quality without an entry yields an empty set through operator[], which leaves only the
    // test that the part has a type at all.
    CheckDrawnPieces(index, place, row.PartRule, qualitiesOfBox[row.Quality], true);
  }
  for (const auto& [row, place] : index.Rows<DRShopGroup>("ShopGroup")) {
    std::set<int> qualities;
    // Joins the qualities of all the boxes that the group can draw. If box 1 gives 1 and 2 and box
    // 2 gives 2 and 3, the pieces are checked for 1, 2 and 3.
    for (const int box : Drawable(row.QualityRule))
      qualities.insert(qualitiesOfBox[box].begin(), qualitiesOfBox[box].end());
    CheckDrawnPieces(index, place, row.PartRule, qualities, false);
  }
}

// The list alternates names and values, as in Fire, 10, Ice, 5. An empty list passes.
void CheckAttributeList(const ContentIndex& index, const Place& place, std::string_view column,
                        const AttributeList& list) {
  // An odd length has to return here, or list[i + 1] below would read past the end. It also means
  // there is at least one entry, so back() is valid.
  if (list.size() % 2 != 0) {
    return index.problems().Add(place, column, fmt::format("'{}' is not pairs of a name and a value", list.back()));
  }
  for (std::size_t i = 0; i < list.size(); i += 2) {
    // The name and the value are tested separately, so one pair can add two problems.
    if (!PropertyKey::Parse(list[i])) index.problems().Add(place, column, fmt::format("no attribute '{}'", list[i]));
    if (!ParseNumber<float>(list[i + 1])) {
      index.problems().Add(place, column, fmt::format("'{}' of {} is not a number", list[i + 1], list[i]));
    }
  }
}

void CheckAttributeLists(const ContentIndex& index) {
  for (const auto& [row, place] : index.Rows<DREquipment>("Equipment")) {
    CheckAttributeList(index, place, "Attributes", row.Attributes);
    // The names that MainAttribute may use. Unlike the other lists in this function, that column
    // holds names alone, without values, so it does not go through CheckAttributeList.
    constexpr std::array<std::string_view, 8> kRolled = {"Physics", "Fire", "Ice",       "Poison",
                                                         "Hp",      "Mp",   "HpRecover", "MpRecover"};
    if (row.MainAttribute.empty()) index.problems().Add(place, "MainAttribute", "names no attribute");
    for (const std::string& name : row.MainAttribute) {
      if (!Holds(kRolled, name)) {
        index.problems().Add(place, "MainAttribute", fmt::format("'{}' has no range in MainAttribute", name));
      }
    }
  }
  for (const auto& [row, place] : index.Rows<DRGift>("Gift"))
    CheckAttributeList(index, place, "Attributes", row.Attributes);
  for (const auto& [row, place] : index.Rows<DRTrain>("Train"))
    CheckAttributeList(index, place, "Attribute", row.Attribute);
  for (const auto& [row, place] : index.Rows<DREnmey>("Enmey")) {
    CheckAttributeList(index, place, "Attributes", row.Attributes);
    CheckAttributeList(index, place, "SecondaryAttributes", row.SecondaryAttributes);
  }
  for (const auto& [row, place] : index.Rows<DREnmeyLevel>("EnmeyLevel")) {
    CheckAttributeList(index, place, "Attributes", row.Attributes);
  }
  for (const auto& [row, place] : index.Rows<DRTower>("Tower"))
    CheckAttributeList(index, place, "Attributes", row.Attributes);
  for (const auto& [row, place] : index.Rows<DRBattleWeapon>("BattleWeapon")) {
    CheckAttributeList(index, place, "AttackId", row.AttackId);
    // Visits the names only and never reads i + 1, so it stays in bounds even for a list of odd
    // length that was reported just above.
    for (std::size_t i = 0; i < row.AttackId.size(); i += 2) {
      if (Holds(kNoBuffAttributes, row.AttackId[i])) {
        index.problems().Add(place, "AttackId", fmt::format("no attribute buff may raise {}", row.AttackId[i]));
      }
    }
  }
}

void CheckStages(const ContentIndex& index) {
  for (const auto& [row, place] : index.Rows<DRStage>("Stage")) {
    // Each step of the stage needs its own rank, so the list has to be exactly as long as Mength.
    if (std::ssize(row.RankSequence) != row.Mength) {
      index.problems().Add(place, "RankSequence",
                           fmt::format("{} ranks for {} steps", row.RankSequence.size(), row.Mength));
    }
    // The count must stay below Mength so that a step is left for the boss: with 10 steps, 0 to 9
    // fights are accepted and 10 is not.
    if (row.MonsterNum < 0 || row.MonsterNum >= row.Mength) {
      index.problems().Add(place, "MonsterNum",
                           fmt::format("{} fights before the boss in {} steps", row.MonsterNum, row.Mength));
    }
    if (row.EventRatio.size() % 2 != 0) {
      index.problems().Add(place, "EventRatio", "is not pairs of an event and a threshold");
    }
    if (row.Monster.empty()) index.problems().Add(place, "Monster", "names no enemy");
  }
  for (const auto& [row, place] : index.Rows<DRTower>("Tower")) {
    // Events sit at the even positions, each followed by its threshold, hence the step of two. A
    // threshold that happens to be 501 is therefore not mistaken for the event.
    for (std::size_t i = 0; i < row.EventRatio.size(); i += 2) {
      if (row.EventRatio[i] == kGoldEvent) {
        index.problems().Add(place, "EventRatio", fmt::format("{}: the tower has no gold event", kGoldEvent));
      }
    }
    if (row.MonsterNum < 0 || row.MonsterNum >= row.Mength) {
      index.problems().Add(place, "MonsterNum",
                           fmt::format("{} fights before the boss in {} steps", row.MonsterNum, row.Mength));
    }
  }
  for (const auto& [row, place] : index.Rows<DRStageEvent>("StageEvent")) {
    if (!Holds(kStageEvents, row.Id())) {
      index.problems().Add(place, "Id", fmt::format("{} is none of the events 201, 301, 401 and 501", row.Id()));
    }
    if (row.Param.empty()) index.problems().Add(place, "Param", "is empty");
  }
  const auto buffs = index.Rows<DRTowerRankBuff>("TowerRankBuff");
  // Counts the rows of one type: 0 for hero buffs and 1 for enemy buffs.
  const auto ofType = [&](int type) {
    return std::ranges::count_if(buffs, [&](auto& buff) { return buff.row.Type == type; });
  };
  // The rule concerns the table as a whole, so it is reported once against the file, and not at
  // all if the table is missing.
  if (const SourceTable* table = index.Table("TowerRankBuff"); table && (ofType(0) < 1 || ofType(1) < 2)) {
    index.problems().Add(
        {table->file},
        fmt::format("{} hero buffs and {} enemy buffs, where the tower draws one and two", ofType(0), ofType(1)));
  }
}

// No piece may count towards two of one hero's suits.
void CheckSuits(const ContentIndex& index) {
  std::map<int, const DRSuit*> suits;
  for (const auto& [row, place] : index.Rows<DRSuit>("Suit")) {
    suits[row.Id()] = &row;
    if (row.SuitEffect.size() % 2 != 0) {
      index.problems().Add(place, "SuitEffect", "is not pairs of a number of pieces and an ability");
    }
  }
  // The suit that each piece itself names, to be compared with the suits that list it.
  std::map<int, int> suitOfPiece;
  std::map<int, int> partOfPiece;
  // Has to be filled before the Equipment loop, because a piece's body part is found by way of its
  // Location, which is an EquipType id.
  std::map<int, int> partOfType;
  for (const auto& [row, place] : index.Rows<DREquipType>("EquipType")) partOfType[row.Id()] = row.Part;
  for (const auto& [row, place] : index.Rows<DREquipment>("Equipment")) {
    suitOfPiece[row.Id()] = row.Suit;
    // A Location that EquipType lacks gives part 0, the default that operator[] inserts.
    partOfPiece[row.Id()] = partOfType[row.Location];
  }
  for (const auto& [row, place] : index.Rows<DRSuit>("Suit")) {
    std::set<int> parts;
    for (const int piece : row.SuitPart) {
      const auto found = suitOfPiece.find(piece);
      // The suit's list and the piece's own Suit have to agree. A piece that is not in Equipment
      // is passed over here; CheckReferences looks up SuitPart.
      if (found != suitOfPiece.end() && found->second != row.Id()) {
        index.problems().Add(place, "SuitPart", fmt::format("{} belongs to suit {}", piece, found->second));
      }
      // Being a set, it counts a body part once however many of the suit's pieces go there.
      parts.insert(partOfPiece[piece]);
    }
    // A hero wears one piece on each body part.
    for (std::size_t i = 0; i + 1 < row.SuitEffect.size(); i += 2) {
      // SuitEffect alternates a number of pieces and an ability. Four pieces on parts 1, 1, 2 and
      // 3 cover three parts, so an effect that asks for 4 is reported and one that asks for 3 is
      // not.
      if (row.SuitEffect[i] > std::ssize(parts)) {
        index.problems().Add(place, "SuitEffect",
                             fmt::format("{} pieces can never be worn together: the suit covers {} of the body parts",
                                         row.SuitEffect[i], parts.size()));
      }
    }
  }
  // Keyed by hero and piece; the value is the first suit found to claim that piece for that hero.
  std::map<std::pair<int, int>, int> suitOfHeroPiece;
  for (const auto& [row, place] : index.Rows<DRTrain>("Train")) {
    const auto suit = suits.find(row.SuitId);
    // CheckReferences looks up SuitId, so an unknown suit is only skipped here.
    if (suit == suits.end()) continue;
    for (const int piece : suit->second->SuitPart) {
      // emplace keeps an existing entry and returns it, so found->second is the earlier suit. If
      // suits 10 and 11 of hero 1 both list piece 7, the row with the second suit is reported.
      // Several Train rows with the same suit are no conflict.
      const auto [found, isNew] = suitOfHeroPiece.emplace(std::pair(row.CharacterId, piece), row.SuitId);
      if (!isNew && found->second != row.SuitId) {
        index.problems().Add(place, "SuitId",
                             fmt::format("suit {} shares the piece {} with suit {} of hero {}", row.SuitId, piece,
                                         found->second, row.CharacterId));
      }
    }
  }
}

void CheckConditionKeys(const ContentIndex& index, const Place& place, std::string_view column,
                        const std::vector<std::string>& pairs) {
  // Keys and values alternate. The bound on i + 1 leaves out a last key without a value, which
  // gets no message here.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (!Holds(kConditionKeys, pairs[i])) {
      index.problems().Add(place, column, fmt::format("no condition key '{}'", pairs[i]));
    }
    // Values are read as float for all keys; a skillId is then cut to a whole number for the
    // lookup.
    const auto value = ParseNumber<float>(pairs[i + 1]);
    if (!value) {
      index.problems().Add(place, column, fmt::format("'{}' of {} is not a number", pairs[i + 1], pairs[i]));
    } else if (pairs[i] == "skillId") {
      // A cast is reported under its skill's family.
      index.Refer(place, column, "BattleSkill", static_cast<int>(*value), "SkillId");
    }
  }
}

void CheckBattle(const ContentIndex& index) {
  for (const int id : kFixedAbilities) {
    // Without the test for the table, a missing BattleAbility would be reported once for each
    // fixed id.
    if (const SourceTable* table = index.Table("BattleAbility"); table && !index.Keys("BattleAbility").contains(id)) {
      index.problems().Add({table->file}, fmt::format("no row {}, which the rules know by its id", id));
    }
  }
  for (const auto& [row, place] : index.Rows<DRBattleAbility>("BattleAbility")) {
    if (row.Type == 3 && row.ChanceIdArr.empty()) {
      index.problems().Add(place, "ChanceIdArr", "a triggered ability needs a condition model to fire by");
    }
  }
  for (const auto& [row, place] : index.Rows<DRBattleAction>("BattleAction")) {
    // Adds the problem and goes on. A type outside 1 to 5 matches neither branch below, so its
    // Param is not examined.
    if (row.Type < 1 || row.Type > 5) index.problems().Add(place, "Type", fmt::format("{} is no action", row.Type));
    if (row.Type == 1) {
      // Type 1 alternates an element and its coefficient. The loop also visits a last name that
      // has no partner, so the size is tested before the partner is read: for Fire, 1.5, Ice it
      // reports that Ice has no coefficient.
      for (std::size_t i = 0; i < row.Param.size(); i += 2) {
        if (!Holds(kElements, row.Param[i])) {
          index.problems().Add(place, "Param", fmt::format("no element '{}'", row.Param[i]));
        }
        if (i + 1 >= row.Param.size() || !ParseNumber<float>(row.Param[i + 1])) {
          index.problems().Add(place, "Param", fmt::format("{} has no coefficient", row.Param[i]));
        }
      }
    } else if (row.Type >= 2 && row.Type <= 4 && (row.Param.size() < 2 || !ParseNumber<float>(row.Param[1]))) {
      // Covers types 2 to 4. The size is tested first because the fraction is read from index 1.
      // CheckReferences handles the second entry of type 5.
      index.problems().Add(place, "Param", "the second entry must be the fraction");
    }
  }
  for (const auto& [row, place] : index.Rows<DRBattleChance>("BattleChance")) {
    CheckConditionKeys(index, place, "Param", row.Param);
  }
  for (const auto& [row, place] : index.Rows<DRBattleAttributes>("BattleAttributes")) {
    CheckConditionKeys(index, place, "Effect", row.Effect);
  }
}

// A fighter holds one skill of each family, so no two of a hero's talents may give the same one.
void CheckSkillFamilies(const ContentIndex& index) {
  // From a BattleSkill row's Id to its family, the SkillId column. Different rows may share a
  // family, and that is what makes two talents clash.
  std::map<int, int> familyOfSkill;
  for (const auto& [row, place] : index.Rows<DRBattleSkill>("BattleSkill")) familyOfSkill[row.Id()] = row.SkillId;
  std::map<int, std::set<int>> familiesOfTalent;
  for (const auto& [row, place] : index.Rows<DRGiftSkill>("GiftSkill")) {
    // Only type 1 gives a skill. The test with contains keeps operator[] on the next line from
    // inventing family 0 for a skill that is not in the table.
    if (row.Type == 1 && familyOfSkill.contains(row.Param)) {
      familiesOfTalent[row.TalentId].insert(familyOfSkill[row.Param]);
    }
  }
  // Keyed by hero and family; the value is the first talent found to give that family to that
  // hero.
  std::map<std::pair<int, int>, int> talentOfHeroFamily;
  for (const auto& [row, place] : index.Rows<DRGift>("Gift")) {
    // Slots count from 1, in step with the column names Skill_1, Skill_2 and so on that the
    // message uses.
    for (int slot = 1; slot <= row.Skill_Count(); ++slot) {
      const int talent = row.GetSkill_(slot);
      // A talent that gives no skill gets an empty set, so its slot adds nothing.
      for (const int family : familiesOfTalent[talent]) {
        const auto [found, isNew] = talentOfHeroFamily.emplace(std::pair(row.CharacterId, family), talent);
        // Meeting the same talent again in another slot or Gift row is fine; only a different
        // talent clashes. If talents 11 and 12 of hero 1 both give family 300, the slot with the
        // second one is reported.
        if (!isNew && found->second != talent) {
          index.problems().Add(place, fmt::format("Skill_{}", slot),
                               fmt::format("talents {} and {} of hero {} both give skill family {}", found->second,
                                           talent, row.CharacterId, family));
        }
      }
    }
  }
}

void CheckEquipmentRules(const ContentIndex& index) {
  const auto pieces = index.Rows<DREquipment>("Equipment");
  // Quality 5 is the top quality. A reward may ask for as many pieces as there are of it, but not
  // for more.
  const auto topPieces = std::ranges::count_if(pieces, [](const auto& piece) { return piece.row.Quality == 5; });
  for (const auto& [row, place] : index.Rows<DRCarteReward>("CarteReward")) {
    if (row.Count > topPieces) {
      index.problems().Add(place, "Count",
                           fmt::format("{}, more than the {} pieces of the top quality", row.Count, topPieces));
    }
  }
  // Entries are quality_weight, joined by '/'.
  for (const auto& [row, place] : index.Rows<DREquipQuality>("EquipQuality")) {
    for (const std::string_view entry : Split(row.TransformQualityRate, '/')) {
      const auto parts = Split(entry, '_');
      // The size is tested first so that both parts exist. A weight that cannot be read becomes -1
      // and fails, and an unreadable quality is looked up as 0. In 3_70, 3 must be a key of
      // EquipQuality and 70 must not be negative.
      const bool sound = parts.size() == 2 && ParseNumber<int>(parts[1]).value_or(-1) >= 0 &&
                         index.Keys("EquipQuality").contains(ParseNumber<int>(parts[0]).value_or(0));
      if (!sound) {
        index.problems().Add(place, "TransformQualityRate",
                             fmt::format("'{}' is not a quality and its weight, as 3_70", entry));
      }
    }
  }
  // The game shows attributes by their key in the player's language.
  std::set<std::string> english;
  for (const auto& [row, place] : index.Rows<DRAttributes>("Attributes.en-us")) english.insert(row.Key);
  for (const std::string_view variant : {"zh-cn", "zh-tw"}) {
    const std::string table = fmt::format("Attributes.{}", variant);
    std::set<std::string> keys;
    for (const auto& [row, place] : index.Rows<DRAttributes>(table)) {
      keys.insert(row.Key);
      if (!english.contains(row.Key)) {
        index.problems().Add(place, "Key", fmt::format("'{}' is not in Attributes.en-us", row.Key));
      }
    }
    for (const std::string& key : english) {
      // Asking for the table avoids one message per key when the whole variant is missing, and it
      // guards the pointer that the next line dereferences.
      if (!keys.contains(key) && index.Table(table)) {
        index.problems().Add({index.Table(table)->file}, fmt::format("no row with Key '{}'", key));
      }
    }
  }
}

}  // namespace

// CheckBoxContents reads the same rules as CheckShop and skips malformed pairs without a word, so
// CheckShop has to stay in the list for those to be reported.
void CheckRules(const ContentIndex& index) {
  CheckFirstRows(index);
  CheckClientConfig(index);
  CheckShop(index);
  CheckBoxContents(index);
  CheckAttributeLists(index);
  CheckStages(index);
  CheckSuits(index);
  CheckBattle(index);
  CheckSkillFamilies(index);
  CheckEquipmentRules(index);
}

}  // namespace Lumenfall
