/*
 * Checks that ids follow the patterns that other lookups count on and that numbered series have no
 * holes. CheckNumbering runs independent checks: plain counting, fixed row counts, shop levels,
 * composed equipment ids, rows per hero, talent ranks and the id space shared by the condition
 * tables. Each reads the tables through the index and reports to its problem list, and none needs
 * the result of another. Where one gap would shift all that follows, a check stops at the first.
 */
#include <fmt/core.h>

#include <map>

#include "bake/check/Checks.h"
#include "data/rows/BattleRows.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/EquipmentRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ShopRows.h"

namespace Lumenfall {
namespace {

// An equipment id is composed of these parts: type 3, quality 2 and piece 4 give 10000000 + 300000
// + 2000 + 4 = 10302004.
constexpr int kEquipmentBase = 10000000;
constexpr int kTypeStep = 100000;
constexpr int kQualityStep = 1000;
constexpr int kQualities = 5;
constexpr int kBodyParts = 8;

// Tables whose ids count 1, 2, 3 … in file order.
constexpr std::string_view kCountedTables[] = {"Stage",    "Tower",        "CarteReward",
                                               "ShopPage", "EquipQuality", "EquipPart"};

void CheckCounted(const ContentIndex& index, std::string_view name) {
  const SourceTable* const table = index.Table(name);
  if (!table) return;
  int expected = 1;
  for (const SourceRow& row : table->rows) {
    if (row.record->Id() != expected) {
      index.problems().Add(
          row.place, "Id",
          fmt::format("{} where {} comes next: the ids count from 1 without gaps", row.record->Id(), expected));
      // Ids 1, 2, 4, 5 give one report, at 4 where 3 comes next. Going on would also blame 5,
      // which is merely shifted.
      return;
    }
    ++expected;
  }
}

void CheckFixedCount(const ContentIndex& index, std::string_view name, int count, std::string_view what) {
  const SourceTable* const table = index.Table(name);
  if (table && std::ssize(table->rows) != count) {
    // A place without a line number makes the report point at the whole file.
    index.problems().Add({table->file},
                         fmt::format("{} rows where the game has {} {}", table->rows.size(), count, what));
  }
}

void CheckShopGrades(const ContentIndex& index) {
  for (const auto& [row, place] : index.Rows<DRShopPage>("ShopPage")) {
    // Page 1 stands for level 1, page 2 for 10, page 3 for 20 and so on in tens.
    const int level = row.Id() == 1 ? 1 : 10 * row.Id() - 10;
    if (row.HeroMaxLevel != level) {
      index.problems().Add(
          place, "HeroMaxLevel",
          fmt::format("{}, but the shop gives grade {} pieces of level {}", row.HeroMaxLevel, row.Id(), level));
    }
  }
}

// Runs both ways: first every piece that a type's EquipCount promises must have an Equipment row,
// then every Equipment row must be one of the promised pieces.
void CheckEquipmentIds(const ContentIndex& index) {
  std::map<int, const DREquipType*> types;
  for (const auto& [row, place] : index.Rows<DREquipType>("EquipType")) {
    // The row refers to the record inside the content, not to the temporary list, so the pointer
    // stays valid after this loop.
    types[row.Id()] = &row;
    if (row.EquipCount.size() != kQualities) {
      index.problems().Add(
          place, "EquipCount",
          fmt::format("{} entries where there is one for each of the {} qualities", row.EquipCount.size(), kQualities));
      continue;
    }
    for (int quality = 1; quality <= kQualities; ++quality) {
      for (int n = 1; n <= row.EquipCount[quality - 1]; ++n) {
        const int id = kEquipmentBase + row.Id() * kTypeStep + quality * kQualityStep + n;
        if (!index.Keys("Equipment").contains(id)) {
          index.problems().Add(place, "EquipCount", fmt::format("no Equipment row {}", id));
        }
      }
    }
  }
  for (const auto& [row, place] : index.Rows<DREquipment>("Equipment")) {
    const auto type = types.find(row.Location);
    // Rows with an unknown type or a quality outside 1 to 5 are passed over here, which also keeps
    // the index into counts in range.
    if (type == types.end() || row.Quality < 1 || row.Quality > kQualities) continue;
    const int n = row.Id() - (kEquipmentBase + row.Location * kTypeStep + row.Quality * kQualityStep);
    const auto& counts = type->second->EquipCount;
    // A type with the wrong number of entries was reported above; it counts as 0 pieces here, so
    // its entries are not indexed.
    const int count = std::ssize(counts) == kQualities ? counts[row.Quality - 1] : 0;
    if (n < 1 || n > count) {
      index.problems().Add(
          place, "Id",
          fmt::format("{} is not {} + type {} × {} + quality {} × {} + n with n from 1 to {}", row.Id(), kEquipmentBase,
                      row.Location, kTypeStep, row.Quality, kQualityStep, count));
    }
  }
}

// Rows that must exist once for each hero and each number from `first` to `last` of the hero.
template <class Row>
void CheckPerHero(const ContentIndex& index, std::string_view table, std::string_view column, int first,
                  const std::map<int, int>& lastByHero, std::string_view what) {
  // Maps each hero and number to the line where the pair first appears. A repeat does not replace
  // it, so later repeats all name that first line.
  std::map<std::pair<int, int>, int> lineOf;
  for (const auto& [row, place] : index.Rows<Row>(table)) {
    const auto [found, isNew] = lineOf.emplace(std::pair(row.CharacterId, row.Level), place.line);
    if (!isNew) {
      index.problems().Add(
          place, column,
          fmt::format("hero {} has {} {} already on line {}", row.CharacterId, what, row.Level, found->second));
    }
  }
  for (const auto& [row, place] : index.Rows<DRCharacter>("Character")) {
    const auto last = lastByHero.find(row.Id());
    // A hero without an upper bound is skipped, so the caller decides which heroes are held to the
    // series.
    if (last == lastByHero.end()) continue;
    for (int number = first; number <= last->second; ++number) {
      if (!lineOf.contains({row.Id(), number})) {
        index.problems().Add(place, "Id", fmt::format("no {} row for hero {} at {} {}", table, row.Id(), what, number));
      }
    }
  }
}

void CheckHeroRows(const ContentIndex& index) {
  const auto configs = index.Rows<DRClientConfig>("ClientConfig");
  // The highest level comes from the first ClientConfig row and applies to all heroes. Without
  // that row there is no bound to count up to, so the level check is left out.
  if (!configs.empty()) {
    std::map<int, int> maxLevel;
    for (const auto& [row, place] : index.Rows<DRCharacter>("Character")) maxLevel[row.Id()] = configs[0].row.MaxLevel;
    CheckPerHero<DRCharacterLevel>(index, "CharacterLevel", "Level", 1, maxLevel, "level");
  }

  // The talent tree takes as many points as the last tier asks for, and looks up the bonus at every count.
  std::map<int, int> mostPoints;
  for (const auto& [row, place] : index.Rows<DRGift>("Gift")) {
    if (row.Skill_1 > 0 || row.Skill_2 > 0 || row.Skill_3 > 0 || row.Skill_4 > 0) {
      // Later rows overwrite earlier ones, so a hero's tiers are taken to stand in rising order.
      // With talents at 5 and 10 the bound is 10, and rows after it that name no talent do not
      // raise it.
      mostPoints[row.CharacterId] = row.Level;
    }
  }
  for (const auto& [row, place] : index.Rows<DRCharacter>("Character")) {
    // Such a hero has no entry in mostPoints, so the call below skips him and this stays the only
    // report about his missing points.
    if (!mostPoints.contains(row.Id())) index.problems().Add(place, "Id", "no Gift row names a talent of this hero");
  }
  // Counting starts at 0 points, so a bound of 10 asks for eleven rows.
  CheckPerHero<DRGift>(index, "Gift", "Level", 0, mostPoints, "point count");
}

// A talent's ranks run from 1; its highest is the most it can be raised to.
void CheckTalentRanks(const ContentIndex& index) {
  // The inner map sorts by rank, so unlike in CheckCounted the order of rows in the file does not
  // matter.
  std::map<int, std::map<int, const Place*>> ranks;
  for (const auto& [row, place] : index.Rows<DRGiftSkill>("GiftSkill")) {
    if (!ranks[row.TalentId].emplace(row.Level, &place).second) {
      index.problems().Add(place, "Level", fmt::format("talent {} has rank {} already", row.TalentId, row.Level));
    }
  }
  for (const auto& [talent, levels] : ranks) {
    int expected = 1;
    for (const auto& [level, place] : levels) {
      if (level != expected) {
        index.problems().Add(*place, "Level",
                             fmt::format("talent {} has rank {} but no rank {}", talent, level, expected));
        // Ranks 1, 2, 4, 5 give one report, at rank 4 for the missing 3; the next talent is still
        // checked.
        break;
      }
      ++expected;
    }
  }
}

void CheckConditionIds(const ContentIndex& index) {
  // The index merges the ids of both tables into one set of condition models, so an id found in
  // both could not tell which row is meant.
  const std::set<int>& chances = index.Keys("BattleChance");
  for (const auto& [row, place] : index.Rows<DRBattleAttributes>("BattleAttributes")) {
    if (chances.contains(row.Id())) {
      index.problems().Add(place, "Id", fmt::format("{} is a BattleChance row too: the two share their ids", row.Id()));
    }
  }
}

}  // namespace

void CheckNumbering(const ContentIndex& index) {
  for (const std::string_view table : kCountedTables) CheckCounted(index, table);
  // Together with the counting above, this pins the ids to exactly 1 to 5, the range the equipment
  // check loops over.
  CheckFixedCount(index, "EquipQuality", kQualities, "qualities");
  CheckFixedCount(index, "EquipPart", kBodyParts, "body parts");
  CheckShopGrades(index);
  CheckEquipmentIds(index);
  CheckHeroRows(index);
  CheckTalentRanks(index);
  CheckConditionIds(index);
}

}  // namespace Lumenfall
