#pragma once

#include <vector>

#include "battle/rules/SkillBase.h"

namespace Lumenfall {

// A fighter's skills in the order in which they were added, which is the order in which they get to cast.
class SkillControl {
 public:
  // The pause after any skill or normal attack, in seconds of battle time. Haste does not shorten it.
  static constexpr float GCD = 0.3f;

  explicit SkillControl(Lumenfall::AttackModel& owner) : AttackModel(owner) {}

  // `skillId` is a DRBattleSkill; an id without a row adds nothing.
  void AddSkill(int skillId);
  // A second skill of one family is ignored.
  void AddSkill(SkillBase skill);
  void RemoveAllSkills() { SkillList.clear(); }
  // Sums the fighter's BuffSkill buffs into its skills.
  void RefreshSkillsByBuffs();

  // `dt` is battle time. Skills rest while the opponent is dead or missing.
  void Update(float dt);
  void CastSkill(const SkillBase& skill);

  // Null when the fighter has no skill of that family.
  SkillBase* FindFamily(int skillId);
  float CurMp() const;

  std::vector<SkillBase> SkillList;
  Lumenfall::AttackModel& AttackModel;
  float RemainGCD = 0;
};

}  // namespace Lumenfall
