#pragma once

namespace Lumenfall {

class AttackModel;

// Turns one blow into numbers, takes them off the defencer and tells the views.
namespace AttackControl {

// Both do nothing to a defencer without health. They draw for the hit, and after a hit for the crit and the spread.
void NormalAttack(AttackModel& attacker, AttackModel& defencer);
void AbilityAttack(AttackModel& attacker, AttackModel& defencer, int battleActionId, float ratio);
// Cannot miss, crit or vary.
void TrapDamage(AttackModel& attacker, AttackModel& defencer, float damage);

// Takes the damage off the shield and the rest off health. Gives the part that the shield took.
float AttackShield(AttackModel& defencer, float damage);
// What a rate or a resistance counts for in a blow, since each has an upper limit.
float GetSecondaryAttribute(float value);

}  // namespace AttackControl
}  // namespace Lumenfall
