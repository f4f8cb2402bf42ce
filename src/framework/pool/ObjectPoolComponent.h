#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

namespace Lumenfall {

// Holds the object pools by name, for the whole run.
class ObjectPoolComponent : public FrameworkComponent {
 public:
  // A second pool of one name throws.
  ObjectPool& CreateSingleSpawnObjectPool(std::string name, const ObjectPoolSettings& settings);
  // Null when there is none.
  ObjectPool* GetObjectPool(std::string_view name) const;

  void Update() override;

 private:
  struct NamedPool {
    std::string name;
    std::unique_ptr<ObjectPool> pool;
  };

  // By priority.
  std::vector<NamedPool> m_pools;
};

}  // namespace Lumenfall
