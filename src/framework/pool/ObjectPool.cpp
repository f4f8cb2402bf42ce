/*
 * Lends out boxed objects and takes them back by their target, noting when each became idle.
 * ReleaseIfDue, called with the current time, drops those whose target is gone and then ends idle
 * ones that are surplus or expired. Callbacks come after the slot has been updated, since they may
 * call the pool again.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/time/Task.h"

namespace Lumenfall {

void ObjectPool::Register(std::unique_ptr<ObjectBase> object, bool spawned) {
  ObjectBase& registered = *m_slots.emplace_back(std::move(object), spawned, GameTime()).object;
  if (spawned) registered.OnSpawn();
}

ObjectBase* ObjectPool::Spawn() {
  const auto slot =
      std::ranges::find_if(m_slots, [](const Slot& each) { return !each.inUse && each.object->Target(); });
  if (slot == m_slots.end()) return nullptr;
  // Marked before OnSpawn, so that a nested Spawn cannot lend the same object. The pointer is
  // taken first because a nested Register may move the slots.
  slot->inUse = true;
  ObjectBase* object = slot->object.get();
  object->OnSpawn();
  return object;
}

void ObjectPool::Unspawn(const Tracked* target) {
  const auto slot =
      std::ranges::find(m_slots, target, [](const Slot& each) -> const Tracked* { return each.object->Target(); });
  // A null target would match a slot whose own target has ended, hence the check.
  if (!target || slot == m_slots.end() || !slot->inUse) return;
  slot->inUse = false;
  slot->idleSince = GameTime();
  slot->object->OnUnspawn();
}

void ObjectPool::ReleaseIfDue(double now) {
  if (now < m_nextRelease) return;
  m_nextRelease = now + m_settings.autoReleaseInterval;
  std::erase_if(m_slots, [](const Slot& slot) { return !slot.object->Target(); });

  std::vector<Slot*> idle;
  for (Slot& slot : m_slots) {
    if (!slot.inUse && slot.object->CustomCanReleaseFlag()) idle.push_back(&slot);
  }
  std::ranges::stable_sort(idle, {}, &Slot::idleSince);

  // Taken out first: ending a target may give others back to this pool.
  std::vector<std::unique_ptr<ObjectBase>> released;
  for (Slot* slot : idle) {
    // Slots emptied in this loop still count, so they are subtracted. With 103 objects, a capacity
    // of 100 and 5 idle but unexpired, the 3 longest idle go.
    const bool surplus = Count() - std::ssize(released) > m_settings.capacity;
    if (surplus || now - slot->idleSince > m_settings.expireTime) released.push_back(std::move(slot->object));
  }
  std::erase_if(m_slots, [](const Slot& slot) { return !slot.object; });
  for (const auto& object : released) {
    // Checked again, as releasing one target may have ended another in this list.
    if (object->Target()) object->Release(false);
  }
}

}  // namespace Lumenfall
