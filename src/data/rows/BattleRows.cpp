/*
 * Binds the columns of the battle records to their fields. Each Columns override hands the visitor
 * a column's name together with the address of the member that holds it, and does no reading or
 * checking itself. The member's type travels with the address, so changing a field's type in the
 * header also changes what the visitor receives. The row id appears in none of the lists, because
 * it is not a field of these classes.
 */
#include "data/rows/BattleRows.h"

namespace Lumenfall {

void DRBattleSkill::Columns(const ColumnVisitor& column) {
  column("SkillId", &SkillId);
  column("Level", &Level);
  // Bound to a single int in spite of its name, whereas AbilityArr below is a real list.
  column("ConditionIdArr", &ConditionIdArr);
  column("SoundKey", &SoundKey);
  column("TriggerTime", &TriggerTime);
  column("ActionDuration", &ActionDuration);
  column("AbilityArr", &AbilityArr);
  column("ManaCost", &ManaCost);
  column("CoolTime", &CoolTime);
  column("Name", &Name);
  column("Describe", &Describe);
}

void DRBattleAbility::Columns(const ColumnVisitor& column) {
  column("EffectId", &EffectId);
  column("IconUrl", &IconUrl);
  column("Duration", &Duration);
  column("Stacking", &Stacking);
  column("IsSelf", &IsSelf);
  column("ChanceIdArr", &ChanceIdArr);
  column("ConditionIdArr", &ConditionIdArr);
  column("TriggerCount", &TriggerCount);
  column("Type", &Type);
  // These ids can only be resolved together with Type: the same number means a DRBattleWeapon row
  // under type 1 and a DRBattleAction row under type 3.
  column("Param", &Param);
  column("Describe", &Describe);
  column("Text", &Text);
}

void DRBattleAction::Columns(const ColumnVisitor& column) {
  column("EffectId", &EffectId);
  column("Type", &Type);
  column("Param", &Param);
}

void DRBattleEffect::Columns(const ColumnVisitor& column) {
  column("PrefabUrl", &PrefabUrl);
  column("BeginAni", &BeginAni);
  column("DurationAni", &DurationAni);
  column("EndAni", &EndAni);
}

void DRBattleWeapon::Columns(const ColumnVisitor& column) { column("AttackId", &AttackId); }

void DRBattleAdd::Columns(const ColumnVisitor& column) {
  column("SkillId", &SkillId);
  column("Type", &Type);
  // A plain float here, while abilities keep a list of ints and actions a list of strings under
  // the same column name.
  column("Param", &Param);
}

void DRBattleChance::Columns(const ColumnVisitor& column) {
  column("Type", &Type);
  column("Param", &Param);
}

// The strings alternate between key and number, so four entries make two conditions, with the keys
// at indexes 0 and 2.
void DRBattleAttributes::Columns(const ColumnVisitor& column) { column("Effect", &Effect); }

void DRBattleAttack::Columns(const ColumnVisitor& column) {
  column("TriggerTime", &TriggerTime);
  column("ActionDuration", &ActionDuration);
  column("EffectId", &EffectId);
  column("SoundKey", &SoundKey);
}

void DRBattleCondition::Columns(const ColumnVisitor& column) { column("Param", &Param); }

void DRSkill::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("Description", &Description);
  column("UiFrame", &UiFrame);
  column("UI", &UI);
  column("MpCost", &MpCost);
  column("Cd", &Cd);
}

}  // namespace Lumenfall
