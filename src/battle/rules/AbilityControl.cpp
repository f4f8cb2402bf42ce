/*
 * Carries out the actions of an ability between two fighters. TrigAbility finds the parsed
 * ability, and Perform passes each action on to AttackControl, to the models or to the buffs, then
 * names the fighter whose view shows it.
 */
#include "battle/rules/AbilityControl.h"

#include "battle/rules/AttackControl.h"
#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "engine/core/Log.h"
#include "framework/localization/Translate.h"

namespace Lumenfall::AbilityControl {
namespace {

void LogAction(fmt::format_string<std::string, int, std::string, float&> line, const AttackModel& attacker,
               const DRBattleAbility& row, float amount = 0) {
  // Leaves before the name is fetched and the description translated, work that only the log line
  // needs.
  if (!Log::IsVerbose()) return;
  Log::Info(line, attacker.roleView ? attacker.roleView->FighterName() : "", row.Id(), Translate(row.Describe), amount);
}

// Gives the fighter on whom the action's picture is shown, if any.
const AttackModel* Perform(const BattleAction& action, const DRBattleAbility& row, AttackModel& attacker,
                           AttackModel& defencer, float ratio) {
  // Taken from the attacker's maximum even when the defencer receives it: MaxHp 2000 and fraction
  // 0.1 heal 200.
  const float amount = (action.type == BattleAction::Type::Mana ? attacker.MaxMp : attacker.MaxHp) * action.fraction;
  switch (action.type) {
    case BattleAction::Type::Damage:
      LogAction("zrk:, {0}, {1}, {2}, 造成伤害", attacker, row);
      AttackControl::AbilityAttack(attacker, defencer, action.id, ratio);
      return &defencer;
    case BattleAction::Type::HealOrTrap:
      // The sign decides: fraction -0.05 of 1000 health gives -50, which TrapDamage receives as
      // 50.
      amount < 0 ? AttackControl::TrapDamage(attacker, defencer, -amount) : defencer.Health(amount);
      LogAction("zrk: {0}, {1}, {2}, 恢复血量: {3}", attacker, row, amount);
      return &defencer;
    case BattleAction::Type::Shield:
      // Adds to the shield already there; SetShield cuts the sum at MaxHp.
      attacker.SetShield(attacker.Shield() + amount);
      LogAction("zrk: {0}, {1}, {2}, 护盾: {3}", attacker, row, amount);
      return &attacker;
    case BattleAction::Type::Mana:
      attacker.RecoverMagic(amount);
      LogAction("zrk: {0}, {1}, {2}, 回蓝: {3}", attacker, row, amount);
      return &attacker;
    case BattleAction::Type::Buff:
      (row.IsSelf == 1 ? attacker : defencer).BuffControl.AddBuff(action.buffId);
      break;
  }
  return nullptr;
}

}  // namespace

void TrigAbility(int abilityId, AttackModel& attacker, AttackModel& defencer, float ratio) {
  const BattleAbility* ability = BattleManager::Instance().Abilities.FindAbility(abilityId);
  if (!ability) return;
  // Only triggered abilities have a filled list. Chance and condition are not tested here.
  for (const BattleAction* action : ability->actions) {
    const AttackModel* shownOn = Perform(*action, *ability->row, attacker, defencer, ratio);
    if (shownOn && shownOn->roleView) shownOn->roleView->ShowBattleAction(action->id);
  }
}

}  // namespace Lumenfall::AbilityControl
