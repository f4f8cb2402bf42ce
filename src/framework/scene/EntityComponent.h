#pragma once

#include "engine/core/Handle.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

class Node;

// The layer that entities are shown on: each child of its node is one entity, shown while it is active.
class EntityComponent : public FrameworkComponent {
 public:
  // Made with the first call, under this component's node.
  Node& Layer();
  void HideAllLoadedEntities();

 private:
  Handle<Node> m_layer;
};

}  // namespace Lumenfall
