/*
 * Makes the entity layer on demand and hides entities by deactivating the layer's children, which
 * stay in the tree.
 */
#include "framework/scene/EntityComponent.h"

#include "engine/scene/Node.h"

namespace Lumenfall {

Node& EntityComponent::Layer() {
  if (!m_layer) m_layer = &GetNode().AddChild("Entities");
  return *m_layer;
}

void EntityComponent::HideAllLoadedEntities() {
  if (!m_layer) return;
  for (Node* entity : m_layer->Children()) entity->SetActive(false);
}

}  // namespace Lumenfall
