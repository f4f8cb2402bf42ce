/*
 * Works out a blow in a fixed order: hit, damage by element, crit, spread, then shield and health.
 * The views are told last, when the defencer's numbers have already changed. The attacks differ in
 * their coefficients, in whether hit and dodge are capped, and in which views hear of them.
 */
#include "battle/rules/AttackControl.h"

#include <algorithm>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Lumenfall::AttackControl {
namespace {

constexpr float kLowestSpread = 0.85f;
constexpr float kHighestSpread = 1.15f;
constexpr float kCritFactor = 2;
constexpr PerElement kEveryElementOnce{1, 1, 1, 1};
constexpr Blow kMiss{.dodge = true};

constexpr auto Cap = GetSecondaryAttribute;

// Hit rate 0.1 against dodge rate 0.3 hits on draws below 0.8.
bool Hits(float hitRate, float dodgeRate) { return Random::Value() < hitRate + 1 - dodgeRate; }

// With no value over the limit, 100 Physics against 0.2 resistance gives 80; Puncture 0.1 against
// Def 0.3 then makes it 64.
float BaseDamage(const AttackModel& a, const AttackModel& d, const PerElement& coefficients) {
  const PerElement attack{a.Physics, a.Fire, a.Ice, a.Poison};
  const PerElement resistance{d.PhysicsDef, d.FireDef, d.IceDef, d.PoisonDef};
  float sum = 0;
  for (size_t i = 0; i < attack.size(); ++i) sum += attack[i] * coefficients[i] * (1 - Cap(resistance[i]));
  return (Cap(a.Puncture) + 1 - Cap(d.Def)) * sum;
}

// hpDamage is what the shield let through, even beyond the health that was left: 50 on a fighter
// with 30 health reports 50.
Blow Deal(AttackModel& defencer, float damage, bool crit) {
  const float absorbed = AttackShield(defencer, damage);
  return {.hpDamage = damage - absorbed, .crit = crit, .shieldDamage = absorbed};
}

Blow Land(const AttackModel& attacker, AttackModel& defencer, const PerElement& coefficients, float ratio) {
  float damage = BaseDamage(attacker, defencer, coefficients) * ratio;
  const bool crit = Random::Value() < Cap(attacker.CritRate) - Cap(defencer.ToughnessRate);
  // CritDamage comes on top of the factor: at 0.5 a crit turns 64 into 160, and the spread then
  // gives 136 to 184.
  if (crit) damage *= Cap(attacker.CritDamage) + kCritFactor;
  return Deal(defencer, damage * Random::Range(kLowestSpread, kHighestSpread), crit);
}

}  // namespace

void NormalAttack(AttackModel& attacker, AttackModel& defencer) {
  if (defencer.Hp <= 0) return;
  const bool hit = Hits(Cap(attacker.HitRate), Cap(defencer.DodgeRate));
  const Blow blow = hit ? Land(attacker, defencer, kEveryElementOnce, 1) : kMiss;
  for (FighterView* view : {attacker.roleView, defencer.roleView}) {
    if (view) view->AttackCallback(attacker, defencer, blow);
  }
}

void AbilityAttack(AttackModel& attacker, AttackModel& defencer, int battleActionId, float ratio) {
  const BattleAction* action = BattleManager::Instance().Abilities.FindAction(battleActionId);
  if (!action || defencer.Hp <= 0) return;
  // Unlike in a normal attack, hit and dodge count in full.
  const bool hit = Hits(attacker.HitRate, defencer.DodgeRate);
  const Blow blow = hit ? Land(attacker, defencer, action->coefficients, ratio) : kMiss;
  if (defencer.roleView) defencer.roleView->AbilityAttackCallback(battleActionId, defencer, blow);

  if (hit) {
    Log::Info("zrk: battleActionId : {0}, 造成伤害: {1}, 暴击: {2}", battleActionId, blow.hpDamage + blow.shieldDamage,
              blow.crit);
  } else {
    Log::Info("zrk: battleActionId miss: {0}", battleActionId);
  }
}

void TrapDamage(AttackModel& attacker, AttackModel& defencer, float damage) {
  const Blow blow = Deal(defencer, damage, false);
  if (defencer.roleView) defencer.roleView->AttackCallback(attacker, defencer, blow);
}

float AttackShield(AttackModel& defencer, float damage) {
  float absorbed = 0;
  if (defencer.Shield() > 0) {
    // Has to be read before SetShield changes the shield.
    absorbed = std::min(damage, defencer.Shield());
    // May go below zero, and the overflow is then taken from health: shield 30 and damage 50 leave
    // -20, so Hp loses 20 and the shield ends at 0. This relies on SetShield having no lower
    // bound.
    defencer.SetShield(defencer.Shield() - damage);
    if (defencer.Shield() < 0) {
      defencer.Hp += defencer.Shield();
      defencer.SetShield(0);
    }
  } else {
    defencer.Hp -= damage;
  }
  defencer.Hp = std::max(defencer.Hp, 0.0f);
  return absorbed;
}

// One limit serves all rates; negative values pass unchanged.
float GetSecondaryAttribute(float value) { return std::min(value, BattleManager::Instance().SecondaryAttributeLimit); }

}  // namespace Lumenfall::AttackControl
