/*
 * Gives the buff kinds their behaviour: ageing and periodic firing, the bonus they lend to an
 * attribute, and the ability they run. A buff copies its limits from the ability row but goes on
 * reading the ability by reference, so the ability has to outlive it. Holder() goes through
 * BuffControl, so conditions, event buffs and the set-up of a BuffDot work only while the buff is
 * in a table.
 */
#include "battle/rules/BuffBase.h"

#include <algorithm>

#include "battle/rules/AbilityBook.h"
#include "battle/rules/AbilityControl.h"
#include "battle/rules/AttackModel.h"
#include "battle/rules/ConditionControl.h"

namespace Lumenfall {
namespace {

// The values of DRBattleAdd::Type.
constexpr int kShortensCoolDown = 2;
constexpr int kRaisesDamage = 3;
constexpr int kLowersCost = 4;

}  // namespace

// Stacking below 1 still allows one stack, because curTimes starts at 1 and a restack clamps it to
// maxTimes.
BuffBase::BuffBase(const BattleAbility& ability)
    : lastFor(static_cast<float>(ability.row->Duration)),
      maxTimes(std::max(ability.row->Stacking, 1)),
      id(ability.row->Id()),
      m_ability(ability) {}

// Fires at most once a step and drops the excess: with a period of 1, a step that brings trigTime
// to 1.25 fires once and counts again from 0.
void BuffBase::Update(float passTime) {
  curTime += passTime;
  if (trigGap <= 0) return;
  trigTime += passTime;
  if (trigTime < trigGap) return;
  Trig();
  trigTime = 0;
}

AttackModel& BuffBase::Holder() const { return BuffControl->AttackModel; }

// A perStack of 5 at 3 stacks gives 15. An attribute the ability does not list gives nullopt, not
// 0.
std::optional<float> BuffBase::StackedBonus(PropertyKey key) const {
  const auto found = std::ranges::find(m_ability.bonuses, key, &PropertyBonus::key);
  if (found == m_ability.bonuses.end()) return std::nullopt;
  return found->perStack * static_cast<float>(curTimes);
}

BuffProperty::BuffProperty(const BattleAbility& ability) : BuffBase(ability), Properties(ability.bonuses) {}

// The condition is dereferenced unchecked because MakeBuff picks this class only for abilities
// that have one. It is asked without an event, so a test on an event key fails here.
std::optional<float> BuffConditionProperty::Bonus(PropertyKey key) const {
  const auto bonus = StackedBonus(key);
  return bonus && m_ability.condition->Trig({}, Holder()) ? bonus : std::nullopt;
}

// One stack is the limit because the ratios are taken as they stand, never multiplied by curTimes.
BuffSkill::BuffSkill(const BattleAbility& ability) : BuffBase(ability), SkillId(ability.modifier->SkillId) {
  maxTimes = 1;
  const DRBattleAdd& modifier = *ability.modifier;
  if (modifier.Type == kShortensCoolDown) CDRatio = modifier.Param;
  if (modifier.Type == kRaisesDamage) DamageRatio = modifier.Param;
  if (modifier.Type == kLowersCost) CostMpRatio = modifier.Param;
}

bool BuffCondition::Matches(const BattleEvent& event) const {
  const auto passes = [&](const ConditionModel* model) { return !model || model->Trig(event, Holder()); };
  // The condition is tested, and draws, even when the chance has failed.
  const bool chance = passes(m_ability.chance);
  return passes(m_ability.condition) && chance;
}

void BuffCondition::Trig() {
  AttackModel& holder = Holder();
  AttackModel* target = m_ability.row->IsSelf == 1 ? &holder : holder.Target();
  if (target) AbilityControl::TrigAbility(id, holder, *target, 1);
}

BuffDot::BuffDot(const BattleAbility& ability) : BuffBase(ability) { trigGap = 1; }

// The opponent is taken once, when the buff is first added. A restack keeps that attacker, even if
// the holder faces another by then.
void BuffDot::SetAttackerAndDefencer() {
  defencer = &Holder();
  attacker = defencer->Target();
}

void BuffDot::Trig() {
  if (attacker) AbilityControl::TrigAbility(id, *attacker, *defencer, static_cast<float>(curTimes));
}

}  // namespace Lumenfall
