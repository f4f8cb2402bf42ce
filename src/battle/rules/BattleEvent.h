#pragma once

#include <optional>

namespace Lumenfall {

// Something that happened to a fighter, as the keys and values that conditions are matched against.
struct BattleEvent {
  static BattleEvent FightStarted() { return {.stage = 4}; }
  // The two sides of a normal attack. A trap counts as being struck.
  static BattleEvent Attacked(bool hit, bool crit) {
    return {.isAttack = 1, .attackType = 0, .isHit = hit, .isCrit = crit};
  }
  static BattleEvent Struck(bool hit, bool crit) {
    return {.isAttack = 0, .attackType = 0, .isHit = hit, .isCrit = crit};
  }
  static BattleEvent StruckByAbility() { return {.isAttack = 0, .attackType = 1}; }
  static BattleEvent SkillCast(int skillId) { return {.isAttack = 1, .attackType = 1, .skillId = skillId}; }

  std::optional<int> stage = {};
  std::optional<int> isAttack = {};
  std::optional<int> attackType = {};
  std::optional<int> isHit = {};
  std::optional<int> isCrit = {};
  std::optional<int> skillId = {};
};

}  // namespace Lumenfall
