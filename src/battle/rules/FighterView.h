#pragma once

#include <string>

#include "battle/rules/BuffBase.h"

namespace Lumenfall {

class AttackModel;
class SkillBase;

// What a blow did to the fighter it was aimed at.
struct Blow {
  float hpDamage = 0;
  bool dodge = false;
  bool crit = false;
  float shieldDamage = 0;
};

// All that the rules know of whatever shows a fighter and runs its clock.
class FighterView {
 public:
  // Null while there is none.
  virtual AttackModel* Opponent() const = 0;
  // Also true once the fight is over.
  virtual bool Dead() const = 0;
  // 1 + Haste, as of the start of this step.
  virtual float CurrentSpeedRatio() const = 0;
  // For the log.
  virtual std::string FighterName() const = 0;

  // These come after the damage is taken. Raising the battle events and noticing a death are left to the view.
  // A normal attack reaches the attacker's view and then the defencer's; a trap or an ability only the defencer's.
  virtual void AttackCallback(AttackModel& attacker, AttackModel& defencer, const Blow& blow) = 0;
  virtual void AbilityAttackCallback(int battleActionId, AttackModel& defencer, const Blow& blow) = 0;
  // The buff stays at its address until the call that reports its removal has returned.
  virtual void BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) = 0;
  // Pays the skill's CostMp() and raises its event. The skill's abilities run afterwards.
  virtual void CastSkill(const SkillBase& skill) = 0;

  virtual void ShowDamage(const Blow& blow) = 0;
  virtual void ShowBattleAction(int battleActionId) = 0;
  virtual void RiseHp(float amount) = 0;
  virtual void RiseMp(float amount) = 0;
  virtual void UpdateShield(float value) = 0;

 protected:
  ~FighterView() = default;
};

}  // namespace Lumenfall
