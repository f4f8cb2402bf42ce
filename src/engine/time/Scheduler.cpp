/*
 * Runs activities frame by frame: Add queues them, BeginFrame admits them, and Advance drops those
 * that ended. The separate queue lets an activity add others while m_running is being walked.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Lumenfall {

float DeltaTime() { return Engine::Current().DeltaTime(); }

double GameTime() { return Engine::Current().GameTime(); }

void Scheduler::Add(const Tracked& owner, std::shared_ptr<Activity> activity) {
  activity->m_owner = &owner;
  m_added.push_back(std::move(activity));
}

void Scheduler::BeginFrame() {
  for (auto& activity : m_added) m_running.push_back(std::move(activity));
  m_added.clear();
}

// Ended ones are freed only here, where none of them can be in the middle of running.
void Scheduler::Advance(float seconds) {
  bool anyEnded = false;
  for (const auto& activity : m_running) {
    if (activity->Running() && activity->Advance(seconds)) continue;
    activity->End();
    anyEnded = true;
  }
  if (anyEnded) std::erase_if(m_running, [](const auto& activity) { return !activity->Running(); });
}

bool RoutineActivity::Resume(Routine& routine, float seconds) {
  auto& promise = routine.m_frame.promise();
  if (promise.inner ? Resume(*promise.inner, seconds) : (promise.secondsLeft -= seconds) > kTimeTolerance) return true;
  while (Running()) {
    // The finished inner routine goes before the resume, which may await a new one.
    promise.inner.reset();
    routine.m_frame.resume();
    if (promise.failure) {
      End();
      std::rethrow_exception(promise.failure);
    }
    if (routine.m_frame.done()) return false;
    // A new inner routine starts in this same frame, and one that ends at once lets the loop
    // resume its caller.
    if (!promise.inner || Resume(*promise.inner, 0)) return true;
  }
  return false;
}

bool DelayedCall::Advance(float seconds) {
  m_secondsLeft -= seconds;
  if (m_secondsLeft > kTimeTolerance) return true;
  if (m_period) {
    // Overshoot shortens the next wait: 0.1 late on a period of 0.5 leaves 0.4. A long frame still
    // makes one call.
    m_secondsLeft = std::max(m_secondsLeft + *m_period, 0.0f);
  } else {
    End();
  }
  m_call();
  return m_period.has_value();
}

}  // namespace Lumenfall
