#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "battle/rules/BuffControl.h"
#include "battle/rules/FighterView.h"
#include "battle/rules/PropertyKey.h"
#include "battle/rules/SkillControl.h"

namespace Lumenfall {

// The numbers of a fighter. Rates and resistances are fractions: 0.2 is 20 %.
struct FighterAttributes {
  float Hp = 0;
  float MaxHp = 0;  // The maxima change only when the fighter is built.
  float Mp = 0;
  float MaxMp = 0;
  float HpRecover = 0;  // Per regeneration tick.
  float MpRecover = 0;
  float Physics = 0;
  float Fire = 0;
  float Ice = 0;
  float Poison = 0;
  float PhysicsDef = 0;
  float FireDef = 0;
  float IceDef = 0;
  float PoisonDef = 0;
  float AtkSpeed = 0;   // Normal attacks per second.
  float MoveSpeed = 0;  // Unread.
  float Def = 0;
  float Puncture = 0;
  float HitRate = 0;
  float DodgeRate = 0;
  float CritRate = 0;
  float CritDamage = 0;
  float ToughnessRate = 0;
  float Haste = 0;
  float MpRatio = 0;  // Multiplies the mana cost of a skill when it is added.
  float KillHp = 0;   // Of the maximum, regained after each step.
  float KillMp = 0;
  float KillGold = 0;
  float KillExp = 0;
  float DiamondSplit = 0;
};

// A hero or an enemy, filled by BattleManager. Its buffs and skills point back at it, so it stays where it is made.
class AttackModel : public FighterAttributes {
 public:
  static constexpr const auto& ALL_PROPERTIES = kPropertyNames;

  // Without a view it serves only to show totals.
  explicit AttackModel(FighterView* view = nullptr) : roleView(view) {}
  AttackModel(const AttackModel&) = delete;
  AttackModel& operator=(const AttackModel&) = delete;

  // A name outside ALL_PROPERTIES is ignored, and reads as 0.
  void SetProperty(std::string_view name, float value);
  float GetProperty(std::string_view name) const;

  // Takes the present values as those that buffs are applied to. Until then a refresh changes nothing.
  void MarkOriginProperties();
  void ClearOrigin();

  // Recomputes an attribute from its origin and the buffs. A bonus name only recomputes its entry of UpProperties.
  void RefreshProperty(std::string_view name);
  // All but Hp and Mp, which hold what the fight has left of them.
  void RefreshAllProperties();
  // The bonus names of health, mana, their recovery and the four elements.
  void RefreshAllPropertyByBuff();
  void RefreshPropertyByBuff(const BuffBase& buff);

  // Skills, then buffs. `dt` is battle time.
  void Update(float dt);

  void Health(float amount);
  void RecoverMagic(float amount);
  float Shield() const { return shield; }
  // At most MaxHp.
  void SetShield(float value);
  // Does not tell the view.
  void ResetShield() { shield = 0; }

  // Null without a view or an opponent.
  AttackModel* Target() const { return roleView ? roleView->Opponent() : nullptr; }

  using PropertyValues = std::array<float, kPropertyNames.size()>;

  std::optional<PropertyValues> OriginProperties;
  PropertyValues UpProperties{};
  Lumenfall::BuffControl BuffControl{*this};
  Lumenfall::SkillControl SkillControl{*this};
  FighterView* const roleView;

 private:
  void Refresh(PropertyKey key);

  float shield = 0;
};

}  // namespace Lumenfall
