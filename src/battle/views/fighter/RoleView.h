#pragma once

#include <string_view>

#include "battle/rules/AttackModel.h"
#include "battle/views/popups/BattlePopupData.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class BarView;
class BattleSlot;
class BuffListView;
class Image;
class Text;

// One side of a fight. It owns its fighter, runs that fighter's clock on every fixed step, and shows what happens to
// it. There is no other battle loop.
class RoleView : public Behaviour, public FighterView {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void FixedUpdate() override { RunClock(); }

  AttackModel& Model() { return m_model; }
  void SetRole(std::string_view atlas, std::string_view spriteName);
  // What a tap on the picture tells about.
  void EnemyInfo(int enemyId, int level, int chapterId, bool isTower);

  void StartBattle();
  // Stops the clock, and calls off a death that has not been reported yet.
  void BattleEnd();
  // One fixed step.
  void RunClock();

  void RecoverBlood(float amount);
  void RecoverMagic(float amount);
  void TrapAttackCallback(float damage, AttackModel& defencer, int eventId, float shieldDamage);

  AttackModel* Opponent() const override { return &Target->m_model; }
  bool Dead() const override { return dead; }
  float CurrentSpeedRatio() const override { return SpeedRatio; }
  std::string FighterName() const override;
  void AttackCallback(AttackModel& attacker, AttackModel& defencer, const Blow& blow) override;
  void AbilityAttackCallback(int battleActionId, AttackModel& defencer, const Blow& blow) override;
  void BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) override;
  void CastSkill(const SkillBase& skill) override;
  void ShowDamage(const Blow& blow) override;
  void ShowBattleAction(int battleActionId) override;
  void RiseHp(float amount) override;
  void RiseMp(float amount) override;
  void UpdateShield(float value) override;

  // Once the fallen fighter has faded away.
  Signal<> RoleDie;

 private:
  void AttackTarget();
  void Regenerate();
  void TakeBlow(const Blow& blow, const BattleEvent& event);
  void CheckDie();
  void OpenEnemyInfo();

  // How long something takes at the slot's speed.
  float Scaled(float seconds) const;
  void Lunge();
  void ShowMana();
  void ShowEffect(std::string_view spriteName);
  Text& Drift(const Text& pattern);
  void ShowLoss(const Text& pattern, float amount, bool crit);
  void ShowGain(const Text& pattern, float amount);

  Handle<Image> img_role;
  Handle<RoleView> Target;
  Handle<Text> TextDamage;
  Handle<Text> TextShieldDamage;
  Handle<Text> TextDodge;
  Handle<Image> SkillEff;
  Handle<Text> recoverBlood;
  Handle<Text> recoverMagic;
  Handle<Text> text_skill;
  Handle<BuffListView> buffListView;
  Handle<BarView> HpBarView;
  Handle<BarView> MpBarView;
  Handle<BattleSlot> m_slot;
  // 1 to the right, -1 to the left.
  float m_facing = 1;

  AttackModel m_model{this};
  EnemyInfoUIFormData m_enemyInfo;
  // Seconds of battle time until the next normal attack, regeneration and decay of the shield's bar.
  float attackGap = 0;
  float recoverGap = 0;
  float cutdown = 0;
  float SpeedRatio = 1;
  // Also before the first fight.
  bool dead = true;

  Task hitTween;
  Task m_deathFade;
  Task m_lunge;
  Task m_skillSlide;
};

}  // namespace Lumenfall
