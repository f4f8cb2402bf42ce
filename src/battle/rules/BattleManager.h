#pragma once

#include "battle/rules/AbilityBook.h"
#include "battle/rules/ConditionControl.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class AttackModel;
struct EquipModel;

// Builds fighters from the tables and the player's progress, and holds the battle tables in their parsed form.
// A build starts from nothing. One whose rows are missing leaves the model as it was.
class BattleManager : public Behaviour {
 public:
  // Made when first asked for, which must be after the tables have loaded. It ends with the scene.
  static const BattleManager& Instance();

  // Throws DataError.
  BattleManager();

  // InitHero, then origins marked, buffs applied and the shield emptied: a hero ready to fight or to be shown.
  static void BuildHero(AttackModel& model, int characterId);
  // Leaves the origins unmarked, so its buffs have changed no attribute yet.
  static void InitHero(AttackModel& model, int characterId, bool addSkill);
  static void WearEquip(AttackModel& model, const EquipModel& piece, bool addSkill);

  // Both leave the shield to the caller.
  static void InitEnemy(AttackModel& model, int enemyId, int level);
  static void InitTowerEnemy(AttackModel& model, int enemyId, int towerLayer);

  const float SecondaryAttributeLimit;
  const ConditionControl Conditions;
  const AbilityBook Abilities{Conditions};
};

}  // namespace Lumenfall
