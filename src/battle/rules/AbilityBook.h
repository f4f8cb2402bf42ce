#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "battle/rules/PropertyKey.h"
#include "data/rows/BattleRows.h"

namespace Lumenfall {

class ConditionControl;
class ConditionModel;

// Physics, Fire, Ice and Poison.
using PerElement = std::array<float, 4>;

// A row of BattleAction with its cells parsed.
struct BattleAction {
  enum class Type { Damage = 1, HealOrTrap, Shield, Mana, Buff };

  int id = 0;
  Type type{};
  PerElement coefficients{};  // Of Damage.
  float fraction = 0;         // Of the acting fighter's maximum health or mana.
  int buffId = 0;
};

// A row of BattleAbility with the rows that it names looked up and parsed.
struct BattleAbility {
  enum class Type { Attributes = 1, SkillModifier = 2, Triggered = 3, Marker = 5 };

  const DRBattleAbility* row = nullptr;
  Type type{};
  PropertyBonuses bonuses;                   // Of Attributes.
  const DRBattleAdd* modifier = nullptr;     // Of SkillModifier.
  std::vector<const BattleAction*> actions;  // Of Triggered.
  bool overTime = false;                     // Triggered every second, not by an event.
  const ConditionModel* chance = nullptr;    // Null always passes, as does a null condition.
  const ConditionModel* condition = nullptr;
};

// Every ability and action, parsed once so that a fight reads no text.
class AbilityBook {
 public:
  // Throws DataError for a malformed cell, and for an id that an ability or a skill names in vain.
  explicit AbilityBook(const ConditionControl& conditions);

  // Null when there is no such row.
  const BattleAbility* FindAbility(int id) const;
  const BattleAction* FindAction(int id) const;

 private:
  BattleAbility ParseAbility(const DRBattleAbility& row, const ConditionControl& conditions) const;

  std::unordered_map<int, BattleAction> m_actions;
  std::unordered_map<int, BattleAbility> m_abilities;
};

}  // namespace Lumenfall
