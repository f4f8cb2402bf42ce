#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Lumenfall {

// The tree, and the lists of the behaviours that each part of a frame has to call.
class Scene {
 public:
  Scene();

  Node& Root() const { return *m_root; }

  void RunStarts();
  void Run(Phase phase);
  void NotifyFocus(bool focus);
  // Arranges what changed and frees what was destroyed.
  void EndFrame();

 private:
  friend class Behaviour;
  friend class Node;

  void OnRunningChanged(Behaviour& behaviour);
  void List(Behaviour& behaviour);

  std::unique_ptr<Node> m_root;
  std::vector<std::unique_ptr<Node>> m_destroyed;
  std::vector<Handle<Behaviour>> m_starting;
  // Plain pointers: a behaviour that stops is taken off these before its node is freed.
  std::array<std::vector<Behaviour*>, static_cast<size_t>(Phase::Count)> m_listed;
  bool m_anyStopped = false;
};

}  // namespace Lumenfall
