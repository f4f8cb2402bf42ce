#pragma once

namespace Lumenfall {

class AttackModel;
class ConditionModel;
class DRBattleSkill;
class SkillControl;

// An active skill, which its fighter casts by itself whenever it can.
class SkillBase {
 public:
  SkillBase(const DRBattleSkill& row, float mpRatio);

  // `dt` is battle time.
  void Update(float dt);
  void Trig();

  float CostMp() const { return costMp * (1 - CostMpRatio); }
  // The family, the same at every level.
  int SkillId() const;
  const DRBattleSkill& Row() const { return *m_row; }

  int Id;
  float CD;
  float RemainCD = 0;
  Lumenfall::SkillControl* SkillControl = nullptr;
  float costMp;  // Before CostMpRatio.
  float CDRatio = 0;
  float CostMpRatio = 0;
  float DamageRatio = 0;

 private:
  bool CanCast(const AttackModel& caster) const;

  const DRBattleSkill* m_row;
  const ConditionModel* m_condition;  // Null for none.
};

}  // namespace Lumenfall
