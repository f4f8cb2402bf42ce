#pragma once

#include <any>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

// Scene effects shown as entities. Nothing in the game shows one.
namespace Lumenfall {

class EntityComponent;

class EntityData {
 public:
  EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
  virtual ~EntityData() = default;

  int Id() const { return m_Id; }
  int TypeId() const { return m_TypeId; }

  Vec2 Position{};
  float Rotation = 0;  // Degrees.

 private:
  int m_Id;
  int m_TypeId;
};

class EffectData : public EntityData {
 public:
  using EntityData::EntityData;
  float KeepTime = 3;  // Seconds.
};

// The logic of a shown entity.
class Entity : public Behaviour {
 public:
  // `userData` must hold an EntityData pointer that outlives the entity; anything else is logged and forgotten.
  virtual void OnShow(const std::any& userData);

  int Id() const { return m_EntityData ? m_EntityData->Id() : 0; }

 protected:
  const EntityData* m_EntityData = nullptr;
};

// Hides itself once its time is up.
class Effect : public Entity {
 public:
  void OnShow(const std::any& userData) override;
  void Update() override;

 private:
  const EffectData* m_EffectData = nullptr;
  float m_ElapseSeconds = 0;
};

namespace EntityExtension {

Entity* GetGameEntity(EntityComponent* entityComponent, Node& entity);
void HideEntity(EntityComponent* entityComponent, Entity& entity);
void AttachEntity(EntityComponent* entityComponent, Entity& entity, int ownerId, const std::string& parentPath,
                  const std::any& userData);
// Without data this warns; with it, it shows nothing either, since the game defines no entity groups.
void ShowEntity(EntityComponent* entityComponent, const std::string& logicType, const std::string& entityGroup,
                int priority, const EntityData* data);
// -1, -2, ...: never one of the table ids, which are positive.
int GenerateSerialId(EntityComponent* entityComponent);

}  // namespace EntityExtension
}  // namespace Lumenfall
