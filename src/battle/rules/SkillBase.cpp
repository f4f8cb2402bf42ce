/*
 * Runs a skill's cycle: Update counts the cooldown down and, once CanCast agrees, Trig starts the
 * pause, pays and runs the abilities. SkillControl must be set before the first Update, as the
 * caster is reached through it.
 */
#include "battle/rules/SkillBase.h"

#include "battle/rules/AbilityControl.h"
#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "engine/core/Log.h"
#include "framework/localization/Translate.h"

namespace Lumenfall {
namespace {

// Only the first action decides.
bool AimsAtCaster(const BattleAbility& ability) {
  return !ability.actions.empty() && ability.actions.front()->type == BattleAction::Type::HealOrTrap;
}

}  // namespace

// mpRatio is fixed into costMp here, while CostMpRatio is applied anew at each CostMp() call.
SkillBase::SkillBase(const DRBattleSkill& row, float mpRatio)
    : Id(row.Id()),
      CD(static_cast<float>(row.CoolTime)),
      costMp(mpRatio * static_cast<float>(row.ManaCost)),
      m_row(&row),
      m_condition(row.ConditionIdArr > 0 ? ConditionControl::Instance().Find(row.ConditionIdArr) : nullptr) {}

int SkillBase::SkillId() const { return m_row->SkillId; }

void SkillBase::Update(float dt) {
  const AttackModel& caster = SkillControl->AttackModel;
  // At a speed ratio of 1.5, a step of 0.2 takes 0.3 off the cooldown.
  if (RemainCD > 0) RemainCD -= dt * caster.roleView->CurrentSpeedRatio();
  if (CanCast(caster)) Trig();
}

bool SkillBase::CanCast(const AttackModel& caster) const {
  return RemainCD <= 0 && SkillControl->RemainGCD <= 0 && caster.Mp >= CostMp() && !caster.BuffControl.IsStunned() &&
         (!m_condition || m_condition->Trig({}, caster));
}

void SkillBase::Trig() {
  if (Log::IsVerbose()) Log::Info("zrk: skill: {0}, trig: {1}", Translate(m_row->Name), Id);
  // A CD of 10 with a CDRatio of 0.2 gives 8.
  RemainCD = CD * (1 - CDRatio);
  SkillControl->CastSkill(*this);

  AttackModel& caster = SkillControl->AttackModel;
  for (const int id : m_row->AbilityArr) {
    const BattleAbility& ability = *BattleManager::Instance().Abilities.FindAbility(id);
    // Any Stacking but 0 makes it a buff on the caster, which DamageRatio does not touch.
    if (ability.row->Stacking != 0) {
      caster.BuffControl.AddBuff(id);
    } else if (AttackModel* target = AimsAtCaster(ability) ? &caster : caster.Target()) {
      AbilityControl::TrigAbility(id, caster, *target, 1 + DamageRatio);
    }
  }
}

}  // namespace Lumenfall
