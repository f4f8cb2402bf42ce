/*
 * Runs one stage event from its pictures to its effect on the hero. OtherEvent works out the gold
 * and returns it at once, then starts Play, which fills the bar, applies the effect, hides the
 * view and emits roleDie if the hero still lives. The slot found among the parents sets the pace.
 */
#include "battle/views/slot/OtherEventView.h"

#include "battle/rules/AbilityControl.h"
#include "battle/views/Common.h"
#include "battle/views/Floating.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/BattleSlot.h"
#include "battle/views/slot/StageDraws.h"
#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Slider.h"

namespace Lumenfall {
namespace {

// Row ids of DRStageEvent. TakeEffect acts on these four, and any other id passes without effect.
constexpr int kRandomAbilityEvent = 201;
constexpr int kFixedAbilityEvent = 301;
constexpr int kTrapEvent = 401;
constexpr int kGoldEvent = 501;
constexpr float kEventSeconds = 2;

}  // namespace

LUMENFALL_BEHAVIOUR(OtherEventView);

void OtherEventView::Bind(Fields& field) {
  field("slider", slider);
  field("icon", icon);
  field("iconName", iconName);
  field("typeImg", typeImg);
  field("goldAdd", goldAdd);
  field("eventEff", eventEff);
  field("role", role);
}

void OtherEventView::OnCreated() { slot = GetNode().GetInParents<BattleSlot>(); }

int OtherEventView::OtherEvent(int eventId, std::optional<int> chapterId, int step) {
  const auto& event = RowOf<DRStageEvent>(eventId);
  int gold = 0;
  if (eventId == kGoldEvent && chapterId) {
    // Steps count from 1 and the sequence from 0.
    const auto& rank = RowOf<DREnmeyLevel>(RowOf<DRStage>(*chapterId).RankSequence.at(step - 1));
    // For this event Param holds weights, not abilities. With 50, 30 and 20, a draw of 60 falls in
    // the second, so a rank worth 40 gives 80.
    gold = Saturate(int64_t{StageDraws::GoldMultiple(event.Param)} * rank.Gold);
  }
  LoadStagePicture(*icon, event.TypeIconUrl);
  LoadStagePicture(*typeImg, event.ProgressText);
  iconName->SetText(Translate(event.Name));
  // An earlier event still playing would otherwise take effect and emit a second time.
  StopAllRoutines();
  StartRoutine(Play(eventId, gold));
  return gold;
}

Routine OtherEventView::Play(int eventId, int gold) {
  // Counted from the start, bar included: at normal speed the bar takes about one of the two
  // seconds, and the rest leaves the effect on view.
  const double timer = GameTime();
  for (slider->SetValue(0); slider->Value() < 1; slider->SetValue(slider->Value() + DeltaTime() * slot->Speed())) {
    co_await NextFrame();
  }
  TakeEffect(eventId, gold);
  while (GameTime() - timer < kEventSeconds / slot->Speed()) co_await NextFrame();
  // Hidden before the signal, so that a listener may show the view again for a next event.
  SetActive(false);
  if (!role->Dead()) roleDie.Emit();
}

void OtherEventView::TakeEffect(int eventId, int gold) {
  const std::vector<int>& abilities = RowOf<DRStageEvent>(eventId).Param;
  AttackModel& hero = role->Model();
  const auto trigger = [&](int entry) { AbilityControl::TrigAbility(abilities.at(entry), hero, hero, 1); };
  if (eventId == kRandomAbilityEvent) trigger(Random::Range(0, static_cast<int>(abilities.size())));
  // Both use the first ability only, and a trap-proof hero escapes the trap but not the fixed
  // event.
  if (eventId == kFixedAbilityEvent || (eventId == kTrapEvent && !hero.BuffControl.IsTrapProof())) trigger(0);
  if (eventId == kGoldEvent) GoldAddNum(gold);
}

// Only shows the amount; nothing is credited here.
void OtherEventView::GoldAddNum(int gold) {
  constexpr Vec2 kRise{0, 100};
  FloatText(*goldAdd, kRise, 1, 1.5f).SetText(Translate("Battle/GoldAdd", gold));
}

void OtherEventView::EventRecover(std::string_view spriteName) {
  eventEff->SetSprite(GameEntry::Icon->GetSprite("skill", spriteName));
  eventEff->SetActive(true);
  Tweens::Fade(*this, *eventEff, 1, 0.5f);
  // The longer of the two fades does the hiding, so neither is cut short.
  Tweens::Fade(*this, *eventEff, 0, 0.8f).OnComplete([this] { eventEff->SetActive(false); });
}

}  // namespace Lumenfall
