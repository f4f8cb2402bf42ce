#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Lumenfall {

// What a pool holds: a wrapper around the thing that is lent out. The pool forgets one whose target is gone.
class ObjectBase {
 public:
  explicit ObjectBase(Tracked* target) : m_target(target) {}
  virtual ~ObjectBase() = default;

  Tracked* Target() const { return m_target; }

  virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // Ends the target. Not called when the engine shuts down, which ends everything anyway.
  virtual void Release(bool isShutdown) = 0;

 private:
  Handle<Tracked> m_target;
};

struct ObjectPoolSettings {
  // Seconds between two looks for objects to release.
  float autoReleaseInterval = 1;
  // Idle objects beyond this many in all are released, the longest idle first.
  int capacity = 100;
  // Seconds that an object may stay idle.
  float expireTime = 1;
  // Where the pool comes when several release in one frame: lowest first.
  int priority = 0;
};

// Lends each of its objects to one user at a time.
class ObjectPool {
 public:
  explicit ObjectPool(const ObjectPoolSettings& settings) : m_settings(settings) {}

  const ObjectPoolSettings& Settings() const { return m_settings; }
  int Count() const { return static_cast<int>(m_slots.size()); }

  void Register(std::unique_ptr<ObjectBase> object, bool spawned);
  // The idle object that was registered first, or null.
  ObjectBase* Spawn();
  // Does nothing for a target that is null, idle or not of this pool.
  void Unspawn(const Tracked* target);

 private:
  friend class ObjectPoolComponent;

  struct Slot {
    std::unique_ptr<ObjectBase> object;
    bool inUse;
    double idleSince;
  };

  void ReleaseIfDue(double now);

  ObjectPoolSettings m_settings;
  std::vector<Slot> m_slots;
  double m_nextRelease = 0;
};

}  // namespace Lumenfall
