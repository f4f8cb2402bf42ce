/*
 * Places a node from data passed in a std::any and, for an effect, hides it again after a set
 * time. OnShow unpacks the data and keeps a plain pointer to it, which Update then reads on each
 * run. The functions in EntityExtension work on the nodes directly and leave their component
 * argument unread.
 */
#include "shell/dormant/EntityLayer.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Task.h"

namespace Lumenfall {
namespace {

int s_SerialId = 0;

template <class Data>
const Data* DataIn(const std::any& userData) {
  // any_cast matches the exact type, so the caller must store a const EntityData*, even for an
  // EffectData. The dynamic_cast then finds the derived type, or gives null.
  const auto* held = std::any_cast<const EntityData*>(&userData);
  return held ? dynamic_cast<const Data*>(*held) : nullptr;
}

}  // namespace

void Entity::OnShow(const std::any& userData) {
  m_EntityData = DataIn<EntityData>(userData);
  if (!m_EntityData) return Log::Error("Entity data is invalid.");
  GetNode().SetName(fmt::format("[Entity {}]", Id()));
  GetNode().SetLocalPosition(m_EntityData->Position);
  GetNode().SetRotation(m_EntityData->Rotation);
  GetNode().SetScale(1);
}

void Effect::OnShow(const std::any& userData) {
  Entity::OnShow(userData);
  // An effect shown again starts its time afresh.
  m_ElapseSeconds = 0;
  m_EffectData = DataIn<EffectData>(userData);
  // With a plain EntityData the node is still placed, but Update then returns early and the effect
  // does not hide itself.
  if (!m_EffectData) Log::Error("Effect data is invalid.");
}

void Effect::Update() {
  if (!m_EffectData || !GetNode().Active()) return;
  m_ElapseSeconds += DeltaTime();
  if (m_ElapseSeconds >= m_EffectData->KeepTime) EntityExtension::HideEntity(nullptr, *this);
}

namespace EntityExtension {

Entity* GetGameEntity(EntityComponent* /*entityComponent*/, Node& entity) { return entity.Get<Entity>(); }

void HideEntity(EntityComponent* /*entityComponent*/, Entity& entity) { entity.GetNode().SetActive(false); }

void AttachEntity(EntityComponent* /*entityComponent*/, Entity& entity, int /*ownerId*/, const std::string& parentPath,
                  const std::any& /*userData*/) {
  // A path that is not found leaves the entity under its present parent.
  if (Node* parent = SceneRoot().Find(parentPath)) entity.GetNode().SetParent(*parent);
}

void ShowEntity(EntityComponent* /*entityComponent*/, const std::string& /*logicType*/,
                const std::string& /*entityGroup*/, int /*priority*/, const EntityData* data) {
  if (!data) Log::Warning("Data is invalid.");
}

int GenerateSerialId(EntityComponent* /*entityComponent*/) { return --s_SerialId; }

}  // namespace EntityExtension
}  // namespace Lumenfall
