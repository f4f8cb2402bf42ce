// Small movements that a template gives a node by naming the behaviour.

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"

namespace Lumenfall {

// Grows its target, or else its own node, from nothing each time it is shown.
class ScaleAnimation : public Behaviour {
 public:
  void Bind(Fields& field) override { field.Optional("m_goTarget", m_goTarget); }

  void OnEnabled() override {
    StopAllRoutines();
    StartRoutine(Grow(m_goTarget ? m_goTarget.Get() : &GetNode()));
  }

 private:
  static constexpr double kSeconds = 0.3;

  static Routine Grow(Handle<Node> target) {
    const double start = Engine::Current().GameTime();
    for (float fraction = 0; fraction < 1 && target;) {
      fraction = Clamp01(static_cast<float>((Engine::Current().GameTime() - start) / kSeconds));
      target->SetScale(fraction);
      co_await NextFrame();
    }
  }

  Handle<Node> m_goTarget;
};

// The pulse of a red dot.
class RedPointTipScaleAnimation : public Behaviour {
 public:
  void Bind(Fields& field) override { field("m_scaleSpeed", m_scaleSpeed); }

  void Update() override {
    const auto wave = static_cast<float>(std::sin(Engine::Current().GameTime() * m_scaleSpeed));
    GetNode().SetScale(Lerp(1.0f, kSmallest, (wave + 1) / 2));
  }

 private:
  static constexpr float kSmallest = 0.8f;

  float m_scaleSpeed = 3;
};

// Rises a little and sinks back, evenly and without end. It costs nothing while its node is hidden, as a tween would.
class BobAnimation : public Behaviour {
 public:
  void OnCreated() override { m_rest = GetNode().Position(); }

  void Update() override {
    const double passes = std::fmod(Engine::Current().GameTime() / kSecondsPerPass, 2);
    GetNode().SetPosition(m_rest + Vec2{0, kRise * static_cast<float>(1 - std::abs(passes - 1))});
  }

 private:
  static constexpr float kRise = 5;
  static constexpr double kSecondsPerPass = 0.5;

  Vec2 m_rest;
};

// Drifts along, and comes in again at the right point once it has passed the left one.
class CloudMovement : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("m_offset", m_offset);
    field("m_speed", m_speed);
    field("m_tfLeftPoint", m_tfLeftPoint);
    field("m_tfRightPoint", m_tfRightPoint);
  }

  void Update() override {
    Vec2 position = GetNode().LocalPosition() + m_offset * (Engine::Current().DeltaTime() * m_speed);
    if (position.x < m_tfLeftPoint->LocalPosition().x) position.x = m_tfRightPoint->LocalPosition().x;
    GetNode().SetLocalPosition(position);
  }

 private:
  Vec2 m_offset{-1, 0};
  float m_speed = 100;
  Handle<Node> m_tfLeftPoint;
  Handle<Node> m_tfRightPoint;
};

LUMENFALL_BEHAVIOUR(ScaleAnimation);
LUMENFALL_BEHAVIOUR(RedPointTipScaleAnimation);
LUMENFALL_BEHAVIOUR(BobAnimation);
LUMENFALL_BEHAVIOUR(CloudMovement);

}  // namespace Lumenfall
