#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace Lumenfall {

class Behaviour;

inline constexpr float kFixedStep = 0.02f;

// Seconds that this frame covers.
float DeltaTime();
// Seconds played since the engine started.
double GameTime();

// Something that goes on over several frames and ends with its owner: a routine, a delayed call or a tween.
class Activity {
 public:
  virtual ~Activity() = default;
  // Called once a frame, from the frame after the one it began in. False ends it.
  virtual bool Advance(float seconds) = 0;

  bool Running() const { return !m_ended && m_owner; }
  void End() { m_ended = true; }

 private:
  friend class Scheduler;

  Handle<const Tracked> m_owner;
  bool m_ended = false;
};

// The starter's grip on an activity. Dropping it stops nothing, and an empty one is simply not running.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Activity> activity) : m_activity(std::move(activity)) {}

  bool Running() const {
    const auto activity = m_activity.lock();
    return activity && activity->Running();
  }
  void Stop() const {
    if (const auto activity = m_activity.lock()) activity->End();
  }

 protected:
  std::weak_ptr<Activity> m_activity;
};

}  // namespace Lumenfall
