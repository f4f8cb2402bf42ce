#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Task.h"

namespace Lumenfall {

// A wait with no more than this left is over: sixty sixtieths must make a second.
inline constexpr float kTimeTolerance = 1e-4f;

// Owns every activity, and advances them in the order in which they began.
class Scheduler {
 public:
  void Add(const Tracked& owner, std::shared_ptr<Activity> activity);
  // What was added up to here takes part in this frame.
  void BeginFrame();
  void Advance(float seconds);

 private:
  std::vector<std::shared_ptr<Activity>> m_running;
  std::vector<std::shared_ptr<Activity>> m_added;
};

class RoutineActivity : public Activity {
 public:
  explicit RoutineActivity(Routine routine) : m_routine(std::move(routine)) {}

  bool Advance(float seconds) override { return Resume(m_routine, seconds); }

 private:
  bool Resume(Routine& routine, float seconds);

  Routine m_routine;
};

class DelayedCall : public Activity {
 public:
  DelayedCall(float delay, std::optional<float> period, std::function<void()> call)
      : m_secondsLeft(delay), m_period(period), m_call(std::move(call)) {}

  bool Advance(float seconds) override;

 private:
  float m_secondsLeft;
  std::optional<float> m_period;
  std::function<void()> m_call;
};

}  // namespace Lumenfall
