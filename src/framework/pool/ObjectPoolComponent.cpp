/*
 * Keeps named pools sorted by priority and lets each release its idle objects on every Update. The
 * pools are boxed, so references to them outlast changes to the list.
 */
#include "framework/pool/ObjectPoolComponent.h"

#include <algorithm>
#include <stdexcept>

namespace Lumenfall {

ObjectPool& ObjectPoolComponent::CreateSingleSpawnObjectPool(std::string name, const ObjectPoolSettings& settings) {
  if (GetObjectPool(name)) throw std::logic_error("There already is an object pool '" + name + "'.");
  // A new pool goes behind those of equal priority: with 0, 5 and 5 present, another 5 comes last
  // and a 3 second.
  const auto place = std::ranges::upper_bound(m_pools, settings.priority, {},
                                              [](const NamedPool& each) { return each.pool->Settings().priority; });
  return *m_pools.insert(place, {std::move(name), std::make_unique<ObjectPool>(settings)})->pool;
}

ObjectPool* ObjectPoolComponent::GetObjectPool(std::string_view name) const {
  const auto found = std::ranges::find(m_pools, name, &NamedPool::name);
  return found == m_pools.end() ? nullptr : found->pool.get();
}

void ObjectPoolComponent::Update() {
  // Read once, so that all pools measure idle time against the same moment.
  const double now = GameTime();
  // By index: what a release sets off may create a pool.
  for (size_t i = 0; i < m_pools.size(); ++i) m_pools[i].pool->ReleaseIfDue(now);
}

}  // namespace Lumenfall
