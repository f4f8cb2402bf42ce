/*
 * Runs timed changes of values: Begin hands a TweenActivity to the scheduler and returns a Tween
 * that refers to it weakly, for the chained setters to adjust. The scheduler admits it only at a
 * later BeginFrame, so settings chained at the start are in place before the first Advance. Past
 * the delay, Advance turns elapsed time into an eased fraction, and the function built by each
 * factory writes the matching value.
 */
#include "engine/time/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Canvas.h"

namespace Lumenfall {
namespace {

struct TweenActivity : Activity {
  bool Advance(float seconds) override {
    // The apply functions hold plain references to the target, so this check must come before any
    // call to them.
    if (!target) return false;
    // Elapsed time stands still while the other runs, so the delay counts from its end. An empty
    // task is not running and holds nothing up.
    if (after.Running()) return true;
    elapsed += seconds;
    if (elapsed < delay) return true;

    // The floor on the duration avoids a division by zero; a single pass of zero seconds is over
    // on its first step past the delay.
    const double passes = (elapsed - delay + kTimeTolerance) / std::max(duration, kTimeTolerance);
    const bool over = count != kForever && passes >= count;
    // Two yoyo passes of 0.2 seconds, 0.25 seconds in, give about 1.25 passes: pass 1, fraction
    // 0.25, played backwards as 0.75. When over, the last pass is held at exactly 1, so this tween
    // finishes back at its start.
    const double pass = over ? count - 1 : std::floor(passes);
    const auto fraction = static_cast<float>(over ? 1 : passes - pass);
    const bool backwards = loop == Loop::Yoyo && static_cast<long long>(pass) % 2 == 1;
    apply(Eased(ease, backwards ? 1 - fraction : fraction));
    // The apply function may itself stop the tween, and then there is no completion call. Ending
    // first makes the tween read as not running inside the callback.
    if (over && Running()) {
      End();
      if (onComplete) onComplete();
    }
    return !over;
  }

  Handle<const Tracked> target;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  Task after;
  double elapsed = 0;
  float duration = 0;
  float delay = 0;
  int count = 1;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
};

// Does nothing once the activity is freed. The cast relies on the handle coming from Begin, which
// makes only TweenActivity objects.
template <class Value>
void Set(const std::weak_ptr<Activity>& activity, Value TweenActivity::*setting, Value value) {
  if (const auto tween = activity.lock()) static_cast<TweenActivity&>(*tween).*setting = std::move(value);
}

Tween Begin(const Behaviour& owner, const Tracked& target, float seconds, std::function<void(float)> apply) {
  const auto tween = std::make_shared<TweenActivity>();
  tween->target = &target;
  tween->duration = seconds;
  tween->apply = std::move(apply);
  Engine::Current().GetScheduler().Add(owner, tween);
  return Tween(tween);
}

template <class Target, class Value>
Tween Towards(const Behaviour& owner, Target& target, Value (Target::*get)() const, void (Target::*set)(Value),
              Value to, float seconds) {
  return Begin(owner, target, seconds, [=, &target, from = Value{}, begun = false](float fraction) mutable {
    // Read at the first step after any delay or predecessor, so a sequence goes on from where the
    // earlier tween left the target.
    if (!std::exchange(begun, true)) from = (target.*get)();
    (target.*set)(fraction == 1 ? to : from + (to - from) * fraction);
  });
}

}  // namespace

float Eased(Ease ease, float fraction) {
  constexpr float kOvershoot = 1.7f;
  const float rest = 1 - fraction;
  switch (ease) {
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(fraction * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack:
      // Goes past 1 before settling: a fraction of 0.5 gives 1.0875, while 0 and 1 still give 0
      // and 1.
      return 1 + rest * rest * (kOvershoot * fraction - rest);
    case Ease::Linear:
      break;
  }
  return fraction;
}

Tween& Tween::Easing(Ease ease) {
  Set(m_activity, &TweenActivity::ease, ease);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  Set(m_activity, &TweenActivity::delay, seconds);
  return *this;
}

Tween& Tween::Loops(int count, Loop loop) {
  Set(m_activity, &TweenActivity::count, count);
  Set(m_activity, &TweenActivity::loop, loop);
  return *this;
}

Tween& Tween::After(Task other) {
  Set(m_activity, &TweenActivity::after, std::move(other));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Set(m_activity, &TweenActivity::onComplete, std::move(callback));
  return *this;
}

Tween Tweens::Value(const Behaviour& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Begin(owner, owner, seconds, [from, to, apply = std::move(apply)](float fraction) {
    apply(fraction == 1 ? to : from + (to - from) * fraction);
  });
}

Tween Tweens::Move(const Behaviour& owner, Node& node, Vec2 to, float seconds) {
  return Towards(owner, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tweens::MoveBy(const Behaviour& owner, Node& node, Vec2 offset, float seconds) {
  // Adds only the change since the last step: with an offset of 10, eased fractions of 0.75 and
  // then 1 move it by 7.5 and 2.5.
  return Begin(owner, node, seconds, [&node, offset, done = 0.0f](float fraction) mutable {
    node.SetPosition(node.Position() + offset * (fraction - std::exchange(done, fraction)));
  });
}

Tween Tweens::Scale(const Behaviour& owner, Node& node, float to, float seconds) {
  return Towards<Node, Vec2>(owner, node, &Node::Scale, &Node::SetScale, {to, to}, seconds);
}

Tween Tweens::Spin(const Behaviour& owner, Node& node, float seconds) {
  return Begin(owner, node, seconds, [&node](float fraction) { node.SetRotation(-360 * fraction); })
      .Easing(Ease::Linear)
      .Loops(kForever);
}

Tween Tweens::Fade(const Behaviour& owner, Graphic& graphic, float alpha, float seconds) {
  return Towards(owner, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(const Behaviour& owner, CanvasGroup& group, float alpha, float seconds) {
  return Towards(owner, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

}  // namespace Lumenfall
