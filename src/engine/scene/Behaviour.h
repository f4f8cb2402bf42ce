#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

namespace Lumenfall {

class Fields;
class Node;

// The per-frame calls, in the order in which a frame makes them.
enum class Phase { Fixed, Update, Late, Count };

// Code attached to a node. The node owns it, and it ends with the node.
//
// When the whole engine shuts down no call below is made: only destructors run, and they must not reach for others.
class Behaviour : public Tracked {
 public:
  // Names the fields that a template fills and a copy carries over. An override calls its base's first.
  virtual void Bind(Fields&) {}

  // Once, when the subtree it came with is built and bound, shown or not. Children come before their parent.
  virtual void OnCreated() {}
  // Each time it comes to be enabled on a node that is active all the way up.
  virtual void OnEnabled() {}
  // Once, at the beginning of the first frame that finds it enabled.
  virtual void Start() {}
  // Every kFixedStep seconds.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  // A message from the Android side, addressed to this behaviour's node by name.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

  Node& GetNode() const { return *m_node; }
  // Shows or hides the whole node.
  void SetActive(bool active);

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_running; }

  // Runs the routine at once, up to its first wait. Hiding the node stops its routines, and none starts on a hidden
  // one.
  Task StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed and repeating calls go on while the node is hidden.
  Task Invoke(float delay, std::function<void()> call);
  Task InvokeRepeating(float delay, float period, std::function<void()> call);

 private:
  friend class Node;
  friend class Scene;

  void RefreshRunning();

  Node* m_node = nullptr;
  std::vector<Task> m_routines;
  unsigned m_phases = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_listed = false;
};

// The phases that a class overrides, so that a frame spends nothing on the others.
template <class T>
constexpr unsigned PhasesOf() {
  using Inherited = void (Behaviour::*)();
  constexpr bool kNoFixed = requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; };
  constexpr bool kNoUpdate = requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
  constexpr bool kNoLate = requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
  return !kNoFixed << int(Phase::Fixed) | !kNoUpdate << int(Phase::Update) | !kNoLate << int(Phase::Late);
}

}  // namespace Lumenfall
