#pragma once

#include <optional>

#include "battle/rules/BattleEvent.h"
#include "battle/rules/PropertyKey.h"

namespace Lumenfall {

class AttackModel;
class BuffControl;
struct BattleAbility;

// A lasting effect on a fighter. A plain one does nothing but be there: a stun, a ward against traps.
class BuffBase {
 public:
  enum class BUFF_ACTIOIN { ADD, REFRESH, REMOVE };

  explicit BuffBase(const BattleAbility& ability);
  virtual ~BuffBase() = default;

  virtual void Trig() {}
  // Also when it is refreshed.
  virtual void OnAdd() {}
  virtual void OnRemove() {}
  // What all its stacks add to an attribute or a relative bonus right now, if anything.
  virtual std::optional<float> Bonus(PropertyKey) const { return std::nullopt; }

  // Ages it, and fires it when its period is up.
  void Update(float passTime);
  void Reset() { curTime = trigTime = 0; }
  void SetToEnd() { lastFor = curTime = 1; }
  bool GetEnd() const { return lastFor > 0 && curTime >= lastFor; }
  int GetId() const { return id; }
  float GetRemainTime() const { return lastFor - curTime; }

  float lastFor;      // Seconds; endless unless above 0.
  float curTime = 0;  // Since it was added or refreshed.
  float trigGap = 0;  // The period of Trig; 0 for none.
  float trigTime = 0;
  int maxTimes;
  int curTimes = 1;                               // Stacks.
  int id;                                         // DRBattleAbility.
  Lumenfall::BuffControl* BuffControl = nullptr;  // Null while it is in no table.

 protected:
  AttackModel& Holder() const;
  std::optional<float> StackedBonus(PropertyKey key) const;

  const BattleAbility& m_ability;
};

class BuffProperty : public BuffBase {
 public:
  explicit BuffProperty(const BattleAbility& ability);

  std::optional<float> Bonus(PropertyKey key) const override { return StackedBonus(key); }

  const PropertyBonuses& Properties;
};

// Counts only while its condition holds, as of the fighter's last refresh.
class BuffConditionProperty : public BuffBase {
 public:
  using BuffBase::BuffBase;

  std::optional<float> Bonus(PropertyKey key) const override;
};

// Changes one skill family, from the fighter's next build on.
class BuffSkill : public BuffBase {
 public:
  explicit BuffSkill(const BattleAbility& ability);

  float CDRatio = 0;
  float CostMpRatio = 0;
  float DamageRatio = 0;
  int SkillId;
};

// Runs its ability on the events that match.
class BuffCondition : public BuffBase {
 public:
  using BuffBase::BuffBase;

  bool Matches(const BattleEvent& event) const;
  void Trig() override;
};

// Runs its ability every second, from the holder's opponent upon the holder and as strong as its stacks.
class BuffDot : public BuffBase {
 public:
  explicit BuffDot(const BattleAbility& ability);

  void SetAttackerAndDefencer();
  void Trig() override;

  AttackModel* attacker = nullptr;
  AttackModel* defencer = nullptr;
};

}  // namespace Lumenfall
