/*
 * Gathers the ids that content rows hold and hands each to ContentIndex::Refer, together with the
 * table and column it has to be found in. A constant list describes the columns whose target is
 * fixed; one loop reads their cells as text, picks the entries that are ids and parses them. Typed
 * passes then handle the tables where a row's Type or Id decides what Param refers to. Text that
 * is no number, or a Param too short to hold its id, goes directly to the index's problem list,
 * and checking carries on with the next value.
 */
#include <fmt/core.h>

#include "bake/check/Checks.h"
#include "data/rows/BattleRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/StageRows.h"
#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

// Which leaves of a column are ids: all of them, or one of each pair (id, weight) or (count, id).
enum class Pick { kAll, kFirstOfPairs, kSecondOfPairs };

// One column that holds ids, and where they lead. The members are filled by position, so an entry
// that sets pick has to spell out targetColumn and noneAllowed first.
struct Reference {
  std::string_view table;
  std::string_view column;
  std::string_view target;
  std::string_view targetColumn = "Id";
  // 0 or less names nothing.
  bool noneAllowed = false;
  Pick pick = Pick::kAll;
};

// A column may be listed more than once when its value must name a row in several tables: Quality
// of Equipment has to be in both EquipQuality and FurnaceQuality.
constexpr Reference kReferences[] = {
    {"ClientConfig", "FirstEquipment", "Equipment"},
    {"ClientConfig", "CharacterUnlock", "Stage"},
    {"ClientConfig", "CombatPosition", "Stage"},
    {"Character", "AppearFieldId", "Stage"},
    {"CharacterLevel", "CharacterId", "Character"},
    {"Gift", "CharacterId", "Character"},
    {"Gift", "Skill_1", "GiftSkill", "TalentId", true},
    {"Gift", "Skill_2", "GiftSkill", "TalentId", true},
    {"Gift", "Skill_3", "GiftSkill", "TalentId", true},
    {"Gift", "Skill_4", "GiftSkill", "TalentId", true},
    {"Train", "CharacterId", "Character"},
    {"Train", "SuitId", "Suit"},
    {"Train", "LimitLevel", "ShopPage", "HeroMaxLevel"},
    {"Equipment", "Type", "EquipType"},
    {"Equipment", "Location", "EquipType"},
    {"Equipment", "Quality", "EquipQuality"},
    {"Equipment", "Quality", "FurnaceQuality"},
    {"Equipment", "Suit", "Suit", "Id", true},
    {"Equipment", "Skill", "BattleAbility", "Id", true},
    {"EquipType", "Part", "EquipPart"},
    {"Suit", "SuitEffect", "BattleAbility", "Id", false, Pick::kSecondOfPairs},
    {"Suit", "SuitPart", "Equipment"},
    {"ShopBox", "Quality", "ShopBoxQuality"},
    {"ShopBox", "PartRule", "EquipPart", "Id", false, Pick::kFirstOfPairs},
    {"ShopBoxQuality", "QualityWeight", "EquipQuality", "Id", false, Pick::kFirstOfPairs},
    {"ShopGroup", "QualityRule", "ShopBoxQuality", "Id", false, Pick::kFirstOfPairs},
    {"ShopGroup", "PartRule", "EquipPart", "Id", false, Pick::kFirstOfPairs},
    {"ShopPage", "Pi", "ShopGroup"},
    {"ShopPage", "HeroMaxLevel", "MainAttribute"},
    {"ShopPage", "HeroMaxLevel", "FurnaceLevel"},
    {"Enmey", "SkillLevelId", "BattleSkill"},
    {"Enmey", "AbilityId", "BattleAbility", "Id", true},
    {"Stage", "MinLevel", "EnmeyLevel"},
    {"Stage", "MaxLevel", "EnmeyLevel"},
    {"Stage", "RankSequence", "EnmeyLevel"},
    {"Stage", "EventRatio", "StageEvent", "Id", false, Pick::kFirstOfPairs},
    {"Stage", "Monster", "Enmey"},
    {"Stage", "Boss", "Enmey"},
    {"Tower", "RewardBuff", "BattleAbility"},
    {"Tower", "BuffRewardView", "BattleAbility", "Id", true},
    {"Tower", "EventRatio", "StageEvent", "Id", false, Pick::kFirstOfPairs},
    {"TowerRankBuff", "BuffId", "BattleAbility"},
    {"BattleSkill", "ConditionIdArr", kConditionModel, "Id", true},
    {"BattleSkill", "AbilityArr", "BattleAbility"},
    {"BattleAbility", "ChanceIdArr", kConditionModel},
    {"BattleAbility", "ConditionIdArr", kConditionModel, "Id", true},
    {"BattleAction", "EffectId", "BattleEffect", "Id", true},
    {"BattleAdd", "SkillId", "BattleSkill", "SkillId"},
};

// Positions count from 0 across the whole cell. For the values 1, 70, 2, 30, kFirstOfPairs takes
// positions 0 and 2, the ids 1 and 2, and kSecondOfPairs takes 70 and 30.
bool Picked(Pick pick, std::size_t position) {
  return pick == Pick::kAll || position % 2 == (pick == Pick::kFirstOfPairs ? 0 : 1);
}

}  // namespace

void CheckReferences(const ContentIndex& index) {
  for (const Reference& reference : kReferences) {
    const SourceTable* const table = index.Table(reference.table);
    // A table that the index lacks is passed over without a problem here.
    if (!table) continue;
    for (const SourceRow& row : table->rows) {
      const std::vector<std::string> values = row.Values(reference.column);
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Picked(reference.pick, i)) continue;
        const auto value = ParseNumber<int>(values[i]);
        // Unreadable text is a problem even where noneAllowed is set. A readable 0 is skipped with
        // noneAllowed and otherwise looked up like any other id.
        if (!value) {
          index.problems().Add(row.place, reference.column, fmt::format("'{}' is not an id", values[i]));
        } else if (*value > 0 || !reference.noneAllowed) {
          index.Refer(row.place, reference.column, reference.target, *value, reference.targetColumn);
        }
      }
    }
  }

  // The columns whose target depends on another column of the row.
  for (const auto& [row, place] : index.Rows<DRGiftSkill>("GiftSkill")) {
    // Type 1 points at a skill; every other type is taken to point at an ability.
    index.Refer(place, "Param", row.Type == 1 ? "BattleSkill" : "BattleAbility", row.Param);
  }
  for (const auto& [row, place] : index.Rows<DRBattleAbility>("BattleAbility")) {
    // Types 1 and 2 refer through the first entry of Param alone, so further entries are not
    // looked up.
    constexpr std::pair<int, std::string_view> kParamTargets[] = {{1, "BattleWeapon"}, {2, "BattleAdd"}};
    for (const auto& [type, target] : kParamTargets) {
      if (row.Type != type) continue;
      // This test has to come before front(), which is undefined on an empty list.
      if (row.Param.empty()) {
        index.problems().Add(place, "Param", fmt::format("names no {} row", target));
      } else {
        index.Refer(place, "Param", target, row.Param.front());
      }
    }
    // For type 3 each entry is an id of its own, and an empty list passes without a message.
    if (row.Type == 3) {
      for (const int action : row.Param) index.Refer(place, "Param", "BattleAction", action);
    }
  }
  for (const auto& [row, place] : index.Rows<DRBattleAction>("BattleAction")) {
    if (row.Type != 5) continue;
    // Param holds text here and the id is at index 1. A list that is too short and an entry that
    // is no number both end as nullopt, so one message serves both.
    const auto buff = row.Param.size() >= 2 ? ParseNumber<int>(row.Param[1]) : std::nullopt;
    if (!buff) {
      index.problems().Add(place, "Param", "a buff action needs the buff's BattleAbility id as its second entry");
    } else {
      index.Refer(place, "Param", "BattleAbility", *buff);
    }
  }
  for (const auto& [row, place] : index.Rows<DRStageEvent>("StageEvent")) {
    // The gold event's entries are weights.
    if (row.Id() == 501) continue;
    for (const int ability : row.Param) index.Refer(place, "Param", "BattleAbility", ability);
  }
}

}  // namespace Lumenfall
