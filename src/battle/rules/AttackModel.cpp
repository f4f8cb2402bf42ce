/*
 * Keeps a fighter's attributes in step with its buffs. Each refresh starts again from the values
 * stored by MarkOriginProperties, so buffs that come and go leave no remainder behind. kFields
 * ties an index in kPropertyNames to its member, which lets names, origins and bonuses share one
 * index.
 */
#include "battle/rules/AttackModel.h"

#include <algorithm>

namespace Lumenfall {
namespace {

using Of = FighterAttributes;

// In the order of kPropertyNames.
constexpr std::array<float Of::*, kPropertyNames.size()> kFields{
    &Of::Hp,       &Of::HpRecover, &Of::Mp,        &Of::MpRecover,  &Of::Physics,       &Of::Fire,       &Of::Ice,
    &Of::Poison,   &Of::AtkSpeed,  &Of::Def,       &Of::PhysicsDef, &Of::FireDef,       &Of::IceDef,     &Of::PoisonDef,
    &Of::Puncture, &Of::CritRate,  &Of::DodgeRate, &Of::HitRate,    &Of::ToughnessRate, &Of::CritDamage, &Of::Haste,
    &Of::KillHp,   &Of::KillMp,    &Of::KillGold,  &Of::KillExp,    &Of::DiamondSplit};

// An unknown name makes value() throw, which stops the build for the constants below.
constexpr size_t IndexOf(std::string_view name) { return PropertyKey::Parse(name).value().index; }

constexpr size_t kHp = IndexOf("Hp");
constexpr size_t kMp = IndexOf("Mp");
constexpr size_t kLastWithBonusName = IndexOf("Poison");
// From here on only the largest source counts; before it, sources add up.
constexpr size_t kFirstUnstacked = IndexOf("KillHp");

// Null for a bonus name too, since its total lives in UpProperties and not in a field.
float Of::*FieldNamed(std::string_view name) {
  const auto key = PropertyKey::Parse(name);
  return key && !key->up ? kFields[key->index] : nullptr;
}

}  // namespace

void AttackModel::SetProperty(std::string_view name, float value) {
  if (const auto field = FieldNamed(name)) this->*field = value;
}

float AttackModel::GetProperty(std::string_view name) const {
  const auto field = FieldNamed(name);
  return field ? this->*field : 0;
}

void AttackModel::MarkOriginProperties() {
  // Call this before buffs have altered the fields; otherwise their bonuses would become part of
  // the origin and count twice.
  std::ranges::transform(kFields, OriginProperties.emplace().begin(), [&](auto field) { return this->*field; });
  UpProperties = {};
}

void AttackModel::ClearOrigin() {
  OriginProperties.reset();
  UpProperties = {};
}

void AttackModel::RefreshProperty(std::string_view name) {
  if (const auto key = PropertyKey::Parse(name)) Refresh(*key);
}

void AttackModel::RefreshAllProperties() {
  for (size_t index = 0; index < kFields.size(); ++index) {
    // Recomputing these two would undo the damage taken and the mana spent.
    if (index != kHp && index != kMp) Refresh({index, false});
  }
}

void AttackModel::RefreshAllPropertyByBuff() {
  // The true flag updates UpProperties alone, so Hp and Mp can be included without being
  // overwritten.
  for (size_t index = 0; index <= kLastWithBonusName; ++index) Refresh({index, true});
}

void AttackModel::RefreshPropertyByBuff(const BuffBase& buff) {
  const auto* attributeBuff = dynamic_cast<const BuffProperty*>(&buff);
  if (!attributeBuff) return;
  for (const PropertyBonus& bonus : attributeBuff->Properties) Refresh(bonus.key);
}

void AttackModel::Refresh(PropertyKey key) {
  if (!OriginProperties) return;
  const size_t index = key.index;

  float value = (*OriginProperties)[index];
  for (const auto& buff : BuffControl.Buffs()) {
    if (const auto bonus = buff->Bonus({index, false})) {
      // Origin 100 with buffs of 20 and 30 gives 150. From KillHp on, origin 0.05 with 0.1 and
      // 0.08 gives 0.1.
      value = index >= kFirstUnstacked ? std::max(value, *bonus) : value + *bonus;
    }
  }

  float relative = 0;
  // Relative bonuses are summed before they multiply: two of 0.1 turn 150 into 180, not 181.5.
  for (const auto& buff : BuffControl.Buffs()) relative += buff->Bonus({index, true}).value_or(0);
  UpProperties[index] = relative;

  if (!key.up) this->*kFields[index] = value * (1 + relative);
}

void AttackModel::Update(float dt) {
  SkillControl.Update(dt);
  BuffControl.Update(dt);
}

void AttackModel::Health(float amount) {
  Hp = std::min(MaxHp, Hp + amount);
  if (roleView) amount > 0 ? roleView->RiseHp(amount) : roleView->ShowDamage({.hpDamage = amount});
  // Comes after the change, so that buffs are asked for their bonuses with the new health in
  // place.
  RefreshAllProperties();
}

void AttackModel::RecoverMagic(float amount) {
  Mp = std::min(MaxMp, Mp + amount);
  if (roleView) roleView->RiseMp(amount);
  RefreshAllProperties();
}

void AttackModel::SetShield(float value) {
  shield = std::min(value, MaxHp);
  if (roleView) roleView->UpdateShield(shield);
  RefreshAllProperties();
}

}  // namespace Lumenfall
