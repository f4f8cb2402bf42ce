/*
 * Holds a fighter's skills, feeds them the ratios of its BuffSkill buffs and lets them cast in
 * list order. A cast comes back through CastSkill, which starts the shared pause, so later skills
 * in the same walk find RemainGCD above 0 and wait.
 */
#include "battle/rules/SkillControl.h"

#include <algorithm>

#include "battle/rules/AttackModel.h"
#include "battle/rules/TableCells.h"
#include "data/rows/BattleRows.h"
#include "engine/core/Log.h"
#include "framework/localization/Translate.h"

namespace Lumenfall {

void SkillControl::AddSkill(int skillId) {
  const auto* row = BattleRow<DRBattleSkill>(skillId);
  if (!row) return;
  if (Log::IsVerbose()) Log::Info("zrk: add skillId: {0}, {1}", skillId, Translate(row->Name));
  AddSkill(SkillBase(*row, AttackModel.MpRatio));
}

void SkillControl::AddSkill(SkillBase skill) {
  if (FindFamily(skill.SkillId())) return;
  // Set before the push, since the list stores a copy.
  skill.SkillControl = this;
  SkillList.push_back(skill);
}

void SkillControl::RefreshSkillsByBuffs() {
  // Cleared first because the sums are rebuilt from the whole table; otherwise each call would add
  // the same buffs again.
  for (SkillBase& skill : SkillList) skill.CDRatio = skill.CostMpRatio = skill.DamageRatio = 0;
  for (const auto& buff : AttackModel.BuffControl.Buffs()) {
    const auto* modifier = dynamic_cast<const BuffSkill*>(buff.get());
    SkillBase* skill = modifier ? FindFamily(modifier->SkillId) : nullptr;
    if (!skill) continue;
    skill->CDRatio += modifier->CDRatio;
    skill->CostMpRatio += modifier->CostMpRatio;
    skill->DamageRatio += modifier->DamageRatio;
  }
}

void SkillControl::Update(float dt) {
  // The pause runs down even without an opponent, unlike the skills' own cooldowns.
  if (RemainGCD > 0) RemainGCD -= dt;
  const auto* target = AttackModel.Target();
  if (!target || !target->roleView || target->roleView->Dead()) return;
  for (SkillBase& skill : SkillList) skill.Update(dt);
}

void SkillControl::CastSkill(const SkillBase& skill) {
  RemainGCD = GCD;
  if (AttackModel.roleView) AttackModel.roleView->CastSkill(skill);
}

SkillBase* SkillControl::FindFamily(int skillId) {
  const auto found = std::ranges::find(SkillList, skillId, &SkillBase::SkillId);
  // Points into the vector, so adding or clearing skills can invalidate it.
  return found == SkillList.end() ? nullptr : &*found;
}

float SkillControl::CurMp() const { return AttackModel.Mp; }

}  // namespace Lumenfall
