/*
 * Calls behaviours from lists instead of walking the tree in each phase. One that begins to run
 * waits in m_starting until RunStarts lists it under its phases and starts it. EndFrame settles
 * the layout, then takes stopped behaviours off the lists, and last frees the destroyed nodes,
 * since the lists hold plain pointers into them.
 */
#include "engine/scene/Scene.h"

namespace Lumenfall {

Scene::Scene() : m_root(std::make_unique<Node>("Root")) {
  m_root->m_scene = this;
  m_root->m_shown = true;
}

// By index, because a start may create further behaviours, which then start in this frame too.
void Scene::RunStarts() {
  for (size_t i = 0; i < m_starting.size(); ++i) {
    Behaviour* behaviour = m_starting[i];
    // One that stopped before its start is dropped here and queued again when it next runs. One
    // queued twice is caught by m_started.
    if (!behaviour || !behaviour->m_running || behaviour->m_started) continue;
    behaviour->m_started = true;
    List(*behaviour);
    behaviour->Start();
  }
  m_starting.clear();
}

void Scene::Run(Phase phase) {
  constexpr std::array kCalls{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
  const auto& listed = m_listed[static_cast<size_t>(phase)];
  const auto call = kCalls[static_cast<size_t>(phase)];
  // The count is fixed first, so behaviours listed during these calls wait for the next run of the
  // phase.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    if (listed[i]->m_running) (listed[i]->*call)();
  }
}

void Scene::NotifyFocus(bool focus) {
  for (Behaviour* behaviour : m_root->BehavioursOfSubtree()) {
    if (behaviour->m_running) behaviour->OnApplicationFocus(focus);
  }
}

void Scene::EndFrame() {
  m_root->UpdateLayout();
  if (std::exchange(m_anyStopped, false)) {
    for (auto& listed : m_listed) {
      // The assignment inside the test also updates m_listed, so that List can add the behaviour
      // again later.
      std::erase_if(listed, [](Behaviour* behaviour) { return !(behaviour->m_listed = behaviour->m_running); });
    }
  }
  m_destroyed.clear();
}

void Scene::OnRunningChanged(Behaviour& behaviour) {
  if (!behaviour.m_running) {
    m_anyStopped |= behaviour.m_listed;
  } else if (behaviour.m_started) {
    List(behaviour);
  } else {
    m_starting.emplace_back(&behaviour);
  }
}

void Scene::List(Behaviour& behaviour) {
  if (behaviour.m_listed || behaviour.m_phases == 0) return;
  behaviour.m_listed = true;
  for (size_t phase = 0; phase < m_listed.size(); ++phase) {
    // Bit n stands for phase n: 5 is binary 101 and lists the behaviour for FixedUpdate and
    // LateUpdate.
    if (behaviour.m_phases >> phase & 1) m_listed[phase].push_back(&behaviour);
  }
}

}  // namespace Lumenfall
