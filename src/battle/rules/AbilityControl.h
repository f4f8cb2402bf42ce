#pragma once

namespace Lumenfall {

class AttackModel;

namespace AbilityControl {

// Performs the actions of a triggered ability in order; any other ability does nothing. `ratio` scales only damage.
void TrigAbility(int abilityId, AttackModel& attacker, AttackModel& defencer, float ratio);

}  // namespace AbilityControl
}  // namespace Lumenfall
