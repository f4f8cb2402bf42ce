/*
 * Keeps a behaviour's running state in step with its node and hands its routines and delayed calls
 * to the scheduler. RefreshRunning works the state out from three flags and acts on a change only.
 * Routines are also listed in m_routines so that hiding can stop them; delayed calls are not.
 */
#include "engine/scene/Behaviour.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace Lumenfall {
namespace {

Task Schedule(const Behaviour& owner, const std::shared_ptr<Activity>& activity) {
  Engine::Current().GetScheduler().Add(owner, activity);
  return Task(activity);
}

}  // namespace

void Behaviour::SetActive(bool active) { m_node->SetActive(active); }

void Behaviour::SetEnabled(bool enabled) {
  m_enabled = enabled;
  RefreshRunning();
}

void Behaviour::RefreshRunning() {
  // Must come before the early return: a disabled behaviour on a shown node can have routines, and
  // hiding that node does not change m_running.
  if (!m_node->m_shown) StopAllRoutines();
  const bool running = m_created && m_enabled && m_node->m_shown;
  if (running == m_running) return;
  // Set before the callbacks, so a SetEnabled made inside them compares with the new state.
  m_running = running;
  m_node->m_scene->OnRunningChanged(*this);
  running ? OnEnabled() : OnDisabled();
}

Task Behaviour::StartRoutine(Routine routine) {
  if (!m_node->m_shown) return {};
  const auto activity = std::make_shared<RoutineActivity>(std::move(routine));
  std::erase_if(m_routines, [](const Task& task) { return !task.Running(); });
  // Listed before it runs, since its first stretch may hide the node or stop all routines.
  const Task task = m_routines.emplace_back(Schedule(*this, activity));
  if (!activity->Advance(0)) activity->End();
  return task;
}

void Behaviour::StopAllRoutines() {
  for (const Task& routine : m_routines) routine.Stop();
  m_routines.clear();
}

Task Behaviour::Invoke(float delay, std::function<void()> call) {
  return Schedule(*this, std::make_shared<DelayedCall>(delay, std::nullopt, std::move(call)));
}

Task Behaviour::InvokeRepeating(float delay, float period, std::function<void()> call) {
  return Schedule(*this, std::make_shared<DelayedCall>(delay, period, std::move(call)));
}

}  // namespace Lumenfall
