/*
 * Reads the battle tables into maps keyed by id, so that a fight looks up parsed values. The
 * constructor fills the action map first, then the abilities, which hold pointers into it, and
 * last walks the skills only to check the ids they name. A bad id or cell throws DataError while
 * the book is being built, not in the middle of a fight.
 */
#include "battle/rules/AbilityBook.h"

#include <algorithm>

#include "battle/rules/ConditionControl.h"
#include "battle/rules/TableCells.h"

namespace Lumenfall {
namespace {

// ParseAbility compares a chance id with this before any lookup, so it needs no row among the
// conditions.
constexpr int kEverySecondChance = 6001;
// The index here is the index into PerElement. BaseDamage lists attack and resistance in the same
// order, so the two must change together.
constexpr std::array<std::string_view, 4> kElements{"Physics", "Fire", "Ice", "Poison"};

template <class Found>
const Found* Required(const Found* found, std::string_view what, int id) {
  if (!found) throw DataError(fmt::format("there is no {} {}", what, id));
  return found;
}

template <class Row>
const Row* RowOfFirstParam(const DRBattleAbility& ability, std::string_view what) {
  // An empty Param is looked up as id 0, so it fails like any other id without a row.
  const int id = ability.Param.empty() ? 0 : ability.Param.front();
  return Required(BattleRow<Row>(id), what, id);
}

// Zero or less means that the row names no condition, and the null result passes. A positive id
// has to exist.
const ConditionModel* ConditionIfAny(const ConditionControl& conditions, int id) {
  return id > 0 ? Required(conditions.Find(id), "condition", id) : nullptr;
}

// Values add up: the pairs AllAttack 1 and Fire 0.5 give 1, 1.5, 1, 1.
PerElement ParseCoefficients(const std::vector<std::string>& cells) {
  PerElement coefficients{};
  ForEachPair(cells, [&](std::string_view key, float value) {
    const bool all = key == "AllAttack";
    if (!all && std::ranges::count(kElements, key) == 0) throw DataError(fmt::format("'{}' is no element", key));
    for (size_t i = 0; i < kElements.size(); ++i) {
      if (all || key == kElements[i]) coefficients[i] += value;
    }
  });
  return coefficients;
}

BattleAction ParseAction(const DRBattleAction& row) {
  using enum BattleAction::Type;
  // A lambda, so that the size check runs only for the types that read a second entry.
  const auto value = [&]() -> const std::string& {
    if (row.Param.size() < 2) throw DataError("Param needs two entries");
    return row.Param[1];
  };

  BattleAction action{.id = row.Id(), .type = static_cast<BattleAction::Type>(row.Type)};
  if (action.type == Damage) action.coefficients = ParseCoefficients(row.Param);
  if (action.type == HealOrTrap || action.type == Shield || action.type == Mana) action.fraction = ParseFloat(value());
  if (action.type == Buff) action.buffId = ParseInt(value());
  return action;
}

// A name given twice counts with its later value.
PropertyBonuses ParseBonuses(const DRBattleWeapon& row) {
  PropertyBonuses bonuses;
  ForEachPair(row.AttackId, [&](std::string_view name, float value) {
    const auto key = PropertyKey::Parse(name);
    // A name that is no attribute is skipped, whereas an unknown element above throws.
    if (!key) return;
    const auto held = std::ranges::find(bonuses, *key, &PropertyBonus::key);
    held == bonuses.end() ? bonuses.push_back({*key, value}) : void(held->perStack = value);
  });
  return bonuses;
}

// The pointer stays good while the map grows, as an unordered_map does not move its elements when
// it rehashes.
template <class Value>
const Value* FindIn(const std::unordered_map<int, Value>& byId, int id) {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : &found->second;
}

}  // namespace

AbilityBook::AbilityBook(const ConditionControl& conditions) {
  // Must come before the abilities: ParseAbility looks its actions up in this map and throws for
  // one that is not there yet.
  ReadRows<DRBattleAction>("BattleAction", [&](const auto& row) { m_actions[row.Id()] = ParseAction(row); });
  ReadRows<DRBattleAbility>("BattleAbility",
                            [&](const auto& row) { m_abilities[row.Id()] = ParseAbility(row, conditions); });
  ReadRows<DRBattleSkill>("BattleSkill", [&](const auto& row) {
    ConditionIfAny(conditions, row.ConditionIdArr);
    for (const int id : row.AbilityArr) Required(FindAbility(id), "BattleAbility row", id);
  });
}

BattleAbility AbilityBook::ParseAbility(const DRBattleAbility& row, const ConditionControl& conditions) const {
  BattleAbility ability;
  // Only the address is kept, so the table rows have to outlive the book.
  ability.row = &row;
  ability.type = static_cast<BattleAbility::Type>(row.Type);
  switch (ability.type) {
    case BattleAbility::Type::Attributes:
      ability.bonuses = ParseBonuses(*RowOfFirstParam<DRBattleWeapon>(row, "BattleWeapon row"));
      ability.condition = ConditionIfAny(conditions, row.ConditionIdArr);
      break;
    case BattleAbility::Type::SkillModifier:
      ability.modifier = RowOfFirstParam<DRBattleAdd>(row, "BattleAdd row");
      break;
    case BattleAbility::Type::Triggered: {
      for (const int id : row.Param) ability.actions.push_back(Required(FindAction(id), "BattleAction row", id));
      const int chanceId = row.ChanceIdArr.empty() ? 0 : row.ChanceIdArr.front();
      ability.overTime = chanceId == kEverySecondChance;
      // Leaves chance and condition null, so nothing holds back an ability that runs every second.
      if (ability.overTime) break;
      ability.chance = ConditionIfAny(conditions, chanceId);
      ability.condition = ConditionIfAny(conditions, row.ConditionIdArr);
      break;
    }
    case BattleAbility::Type::Marker:
      break;
  }
  return ability;
}

const BattleAbility* AbilityBook::FindAbility(int id) const { return FindIn(m_abilities, id); }

const BattleAction* AbilityBook::FindAction(int id) const { return FindIn(m_actions, id); }

}  // namespace Lumenfall
