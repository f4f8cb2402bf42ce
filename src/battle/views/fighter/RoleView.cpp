/*
 * Runs one fighter's side of a battle and draws it. StartBattle fills the bars and sets the clock
 * going; each fixed step then counts down to attacks, regeneration and the shield bar's decay
 * before it updates the model. The rules answer through the callbacks, which compare model
 * addresses to learn whether this fighter struck or was struck. Blows on it end in TakeBlow and
 * CheckDie, and the dead flag they share with the clock stops everything until the next
 * StartBattle.
 */
#include "battle/views/fighter/RoleView.h"

#include <cmath>

#include "battle/rules/AttackControl.h"
#include "battle/views/Common.h"
#include "battle/views/Floating.h"
#include "battle/views/fighter/BarView.h"
#include "battle/views/fighter/BuffListView.h"
#include "battle/views/slot/BattleSlot.h"
#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "shell/sound/SoundExtension.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

constexpr float RecoverSpeed = 2;
constexpr float kShieldDecayPeriod = 1;
constexpr float kShieldDecayShare = 0.02f;
constexpr float kDeathFadeSeconds = 1;
// Far below a step, and above what adding up a hundred steps in single precision leaves over.
constexpr float kTimerTolerance = 1e-4f;

bool RanOut(float timer) { return timer <= kTimerTolerance; }

// Counts a timer down; true, and wound up again, on the step after it ran out.
bool Elapsed(float& timer, float step, float period) {
  // The step that finds the timer run out only winds it up and subtracts nothing. With a period of
  // 1 and steps of 0.25 it goes 1, 0.75, 0.5, 0.25, 0, and is due on the fifth step after winding.
  const bool due = RanOut(timer);
  timer = due ? period : timer - step;
  return due;
}

}  // namespace

LUMENFALL_BEHAVIOUR(RoleView);

void RoleView::Bind(Fields& field) {
  field("img_role", img_role);
  field("Target", Target);
  field("TextDamage", TextDamage);
  field("TextShieldDamage", TextShieldDamage);
  field("TextDodge", TextDodge);
  field("SkillEff", SkillEff);
  field("recoverBlood", recoverBlood);
  field("recoverMagic", recoverMagic);
  field("text_skill", text_skill);
  field("buffListView", buffListView);
  field("HpBarView", HpBarView);
  field.Optional("MpBarView", MpBarView);
  field("facing", m_facing);
  field.Action("OpenEnemyInfo", this, &RoleView::OpenEnemyInfo);
}

void RoleView::OnCreated() { m_slot = GetNode().GetInParents<BattleSlot>(); }

std::string RoleView::FighterName() const { return GetNode().Name(); }

void RoleView::SetRole(std::string_view atlas, std::string_view spriteName) {
  img_role->SetSprite(GameEntry::Icon->GetSprite(atlas, spriteName));
  img_role->SetNativeSize();
}

void RoleView::EnemyInfo(int enemyId, int level, int chapterId, bool isTower) {
  m_enemyInfo = {.enemyId = enemyId, .areaId = chapterId, .level = level, .isTower = isTower};
}

void RoleView::OpenEnemyInfo() {
  if (GuideStage::AllowsSideTrips()) UIExtension::OpenPopup("EnemyInfoUIForm", m_enemyInfo);
}

// A hero whom poison felled on the way here stays down.
void RoleView::StartBattle() {
  dead = m_model.Hp <= 0;
  // The maximum goes first because the other shares are divided by it, and the fill goes after the
  // current value because it copies it.
  HpBarView->SetMax(m_model.MaxHp);
  HpBarView->SetCurrent(m_model.Hp);
  HpBarView->SetShieldValue(m_model.Shield());
  HpBarView->SetFillHp();
  if (MpBarView) MpBarView->SetMax(m_model.MaxMp);
  ShowMana();
  if (!dead) m_model.BuffControl.TrigByConditions(BattleEvent::FightStarted());
}

void RoleView::BattleEnd() {
  dead = true;
  m_deathFade.Stop();
  // The fade may have been cut off halfway, so the picture is made opaque again.
  img_role->SetAlpha(1);
}

// --- The clock ---

void RoleView::RunClock() {
  if (dead) return;
  const float speed = m_slot->Speed();
  const float step = kFixedStep * speed;
  SpeedRatio = 1 + m_model.Haste;

  if (!RanOut(attackGap)) {
    // Haste speeds up only this timer. With a Haste of 0.5 and an AtkSpeed of 2, the gap of 0.5 is
    // used up in a third of a second of battle time.
    attackGap -= kFixedStep * SpeedRatio * speed;
  } else if (m_model.SkillControl.RemainGCD <= 0 && !m_model.BuffControl.IsStunned()) {
    AttackTarget();
    attackGap = 1 / m_model.AtkSpeed;
    m_model.SkillControl.RemainGCD = SkillControl::GCD;
  }
  // Only the bar decays; the next blow shows the whole shield again.
  if (Elapsed(cutdown, step, kShieldDecayPeriod)) {
    // The loss is a whole number: a maximum of 480 gives 9.6, so 9 points go each time. BarView
    // stops the value at zero.
    HpBarView->SetShieldValue(HpBarView->ShieldValue() - std::trunc(HpBarView->Max() * kShieldDecayShare));
  }
  if (Elapsed(recoverGap, step, RecoverSpeed)) Regenerate();
  // The flag is read again because the attack above may have set off callbacks that changed it
  // since the first test.
  if (!dead) m_model.Update(step);
}

void RoleView::AttackTarget() {
  if (dead || Target->dead) return;
  Lunge();
  AttackControl::NormalAttack(m_model, Target->m_model);
}

void RoleView::Regenerate() {
  if (!dead) m_model.Hp = std::min(m_model.Hp + m_model.HpRecover, m_model.MaxHp);
  m_model.Mp = std::min(m_model.Mp + m_model.MpRecover, m_model.MaxMp);
  HpBarView->SetCurrent(m_model.Hp);
  ShowMana();
  m_model.RefreshAllProperties();
}

// --- What the rules report ---

void RoleView::AttackCallback(AttackModel& attacker, AttackModel& defencer, const Blow& blow) {
  if (&defencer == &m_model) {
    // This leaves the whole callback, so a fallen fighter plays no effect, triggers no buffs and
    // does not refresh its properties.
    if (dead) return;
    // The fight goes on when its page is hidden, but without sounds.
    if (BattlePageIsShown()) SoundExtension::PlayUISound("dagger_hit");
    ShowEffect("skill02");
    TakeBlow(blow, BattleEvent::Struck(!blow.dodge, blow.crit));
  }
  if (&attacker == &m_model && m_model.Hp > 0) {
    m_model.BuffControl.TrigByConditions(BattleEvent::Attacked(!blow.dodge, blow.crit));
  }
  m_model.RefreshAllProperties();
}

void RoleView::AbilityAttackCallback(int, AttackModel& defencer, const Blow& blow) {
  if (&defencer == &m_model && !dead) TakeBlow(blow, BattleEvent::StruckByAbility());
  m_model.RefreshAllProperties();
}

void RoleView::TrapAttackCallback(float damage, AttackModel& defencer, int, float shieldDamage) {
  if (&defencer == &m_model && !dead) TakeBlow({.hpDamage = damage, .shieldDamage = shieldDamage}, {});
}

// Nothing here subtracts the damage; the bars are set from the model as it stands. SetCurrent must
// precede DamageFillHp, whose tween aims at the current value. CheckDie comes last, so that it
// judges the health left after the buffs have been triggered.
void RoleView::TakeBlow(const Blow& blow, const BattleEvent& event) {
  ShowDamage(blow);
  // A shield bar that has already decayed to zero stays empty through a blow; UpdateShield can
  // fill it again.
  if (HpBarView->ShieldValue() > 0) HpBarView->SetShieldValue(m_model.Shield());
  HpBarView->SetCurrent(m_model.Hp);
  HpBarView->DamageFillHp();
  if (m_model.Hp > 0) m_model.BuffControl.TrigByConditions(event);
  CheckDie();
}

void RoleView::CheckDie() {
  if (m_model.Hp > 0) return;
  // The clock stops at once, but RoleDie waits for the fade, which takes a full second whatever
  // the slot's speed.
  dead = true;
  m_deathFade.Stop();
  m_deathFade = Tweens::Fade(*this, *img_role, 0, kDeathFadeSeconds).OnComplete([this] {
    RoleDie.Emit();
    img_role->SetAlpha(1);
  });
}

void RoleView::CastSkill(const SkillBase& skill) {
  constexpr Vec2 kNameStart{0, -100};
  m_model.Mp -= skill.CostMp();
  ShowMana();
  if (BattlePageIsShown()) SoundExtension::PlayUISound(skill.Row().SoundKey);
  text_skill->SetText(Translate(skill.Row().Name));
  text_skill->SetActive(true);
  text_skill->GetNode().SetPosition(kNameStart);
  // An earlier slide left running would hide the new skill's name when it completed.
  m_skillSlide.Stop();
  m_skillSlide =
      Tweens::Move(*this, text_skill->GetNode(), {}, Scaled(1)).OnComplete([this] { text_skill->SetActive(false); });
  Lunge();
  m_model.BuffControl.TrigByConditions(BattleEvent::SkillCast(skill.SkillId()));
}

void RoleView::BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) { buffListView->BuffCall(buff, action); }

void RoleView::RecoverBlood(float amount) {
  // The cap applies to the model, not to the floating text: 12.7 healed at 95 of 100 gives 100,
  // yet the text reads "+ 12".
  m_model.Hp = std::min(m_model.Hp + std::trunc(amount), m_model.MaxHp);
  RiseHp(amount);
}

void RoleView::RecoverMagic(float amount) {
  m_model.Mp = std::min(m_model.Mp + std::trunc(amount), m_model.MaxMp);
  RiseMp(amount);
}

// --- What the player sees ---

float RoleView::Scaled(float seconds) const { return seconds / m_slot->Speed(); }

void RoleView::Lunge() {
  constexpr float kReach = 30;
  constexpr float kSecondsEachWay = 0.1f;
  m_lunge.Stop();
  // The two passes go out and back. Each starts from 0 rather than from the present offset, so an
  // interrupted lunge still ends with the picture in its place.
  m_lunge = Tweens::Value(*this, 0, kReach * m_facing, Scaled(kSecondsEachWay), [this](float x) {
              img_role->GetNode().SetLocalX(x);
            }).Loops(2, Loop::Yoyo);
}

void RoleView::ShowMana() {
  if (MpBarView) MpBarView->SetCurrent(m_model.Mp);
}

void RoleView::UpdateShield(float value) { HpBarView->SetShieldValue(value); }

void RoleView::ShowDamage(const Blow& blow) {
  constexpr float kFlashSeconds = 0.05f;
  constexpr int kFlashPasses = 4;
  if (blow.dodge) {
    Drift(*TextDodge);
    return;
  }
  hitTween.Stop();
  // An even number of passes brings the flash back to 0. Four passes of 0.05 take 0.2 seconds, at
  // any battle speed.
  hitTween = Tweens::Value(*this, 0, 1, kFlashSeconds, [this](float amount) {
               img_role->SetFlash(amount);
             }).Loops(kFlashPasses, Loop::Yoyo);
  ShowLoss(*TextShieldDamage, blow.shieldDamage, blow.crit);
  ShowLoss(*TextDamage, blow.hpDamage, blow.crit);
}

Text& RoleView::Drift(const Text& pattern) {
  constexpr float kDistance = 50;
  return FloatText(pattern, {Random::Range(0, 2) == 0 ? kDistance : -kDistance, kDistance}, Scaled(1), Scaled(1));
}

void RoleView::ShowLoss(const Text& pattern, float amount, bool crit) {
  constexpr float kCritScale = 1.5f;
  // A blow that only the shield took shows no health number, and the other way round.
  if (amount <= 0) return;
  Text& text = Drift(pattern);
  text.SetNumber(Truncate(-amount));
  if (crit) text.GetNode().SetScale(kCritScale);
}

void RoleView::ShowGain(const Text& pattern, float amount) {
  constexpr Vec2 kRise{0, 60};
  // The fade is longer than the text's life, so the text vanishes while still well visible: two
  // thirds through the fade its alpha is 1 - (2/3)^3, about 0.7.
  FloatText(pattern, kRise, Scaled(1), Scaled(1.5f)).SetText(fmt::format("+ {}", Truncate(amount)));
}

void RoleView::RiseHp(float amount) {
  HpBarView->SetCurrent(m_model.Hp);
  ShowGain(*recoverBlood, amount);
}

void RoleView::RiseMp(float amount) {
  ShowMana();
  ShowGain(*recoverMagic, amount);
}

void RoleView::ShowBattleAction(int battleActionId) {
  const int effectId = RowOf<DRBattleAction>(battleActionId).EffectId;
  if (effectId > 0) ShowEffect(RowOf<DRBattleEffect>(effectId).PrefabUrl);
}

void RoleView::ShowEffect(std::string_view spriteName) {
  Image& picture = CloneShown(*SkillEff, *SkillEff->GetNode().Parent());
  picture.SetSprite(GameEntry::Icon->GetSprite("skill", spriteName));
  picture.SetMirrored(m_facing > 0);
  // The copy belongs to no field, so it has to destroy itself once it has faded.
  Tweens::Fade(picture, picture, 0, Scaled(1)).OnComplete([&picture] { picture.GetNode().Destroy(); });
}

}  // namespace Lumenfall
