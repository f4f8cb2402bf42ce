/*
 * Keeps a channel of subscriptions for each message id, and a queue of messages that is emptied
 * when a frame ends or the focus is lost. Unsubscribing only clears the owner, so that a delivery
 * in progress keeps its positions. The cleared entries are dropped by a later Add on that channel,
 * once no delivery is running there.
 */
#include "framework/event/EventComponent.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace Lumenfall {
namespace {

// Deliveries of one message can nest, hence a count and not a flag. The destructor lowers it even
// when a handler throws.
class ScopedCount {
 public:
  explicit ScopedCount(int& count) : m_count(count) { ++m_count; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;
  ~ScopedCount() { --m_count; }

 private:
  int& m_count;
};

}  // namespace

void EventComponent::OnCreated() {
  Engine& engine = Engine::Current();
  engine.FrameEnding.Connect(this, &EventComponent::DeliverQueued);
  // No frame may follow a loss of focus.
  engine.FocusChanged.Connect(this, [this](bool focus) {
    if (!focus) DeliverQueued();
  });
}

void EventComponent::Add(int id, const std::type_info& message, Subscription subscription) {
  // Handlers without a method key cannot be compared, so they are never refused as duplicates.
  if (subscription.method != kNoMethod && FindSubscription(id, subscription.owner, subscription.method)) {
    Log::Error("{} subscribes the same handler to {} twice.", TypeName(typeid(*subscription.owner.Get())),
               TypeName(message));
    return;
  }
  // Growing a deque at its end keeps references to its elements valid, so a handler may subscribe
  // to a new message while Deliver holds its channel.
  if (id >= std::ssize(m_channels)) m_channels.resize(id + 1);
  Channel& channel = m_channels[id];
  // Erasing during a delivery would shift the entries under its index and could destroy the
  // handler that is running.
  if (channel.deliveries == 0) std::erase_if(channel.subscriptions, [](const auto& old) { return !old->owner; });
  channel.subscriptions.push_back(std::make_unique<Subscription>(std::move(subscription)));
}

void EventComponent::Remove(int id, const Tracked* owner) {
  if (id >= std::ssize(m_channels)) return;
  for (const auto& subscription : m_channels[id].subscriptions) {
    if (subscription->owner == owner) subscription->owner = nullptr;
  }
}

void EventComponent::UnsubscribeAll(const Tracked* owner) {
  for (int id = 0; id < std::ssize(m_channels); ++id) Remove(id, owner);
}

EventComponent::Subscription* EventComponent::FindSubscription(int id, const Tracked* owner,
                                                               const MethodKey& method) const {
  // Cleared entries have a null owner, so a null argument would match them.
  if (!owner || id >= std::ssize(m_channels)) return nullptr;
  for (const auto& subscription : m_channels[id].subscriptions) {
    if (subscription->owner == owner && subscription->method == method) return subscription.get();
  }
  return nullptr;
}

void EventComponent::Deliver(int id, const void* message) {
  if (id >= std::ssize(m_channels)) return;
  Channel& channel = m_channels[id];
  const ScopedCount delivering(channel.deliveries);
  // The count is fixed at the start: with 3 handlers, a fourth added by one of them is not
  // reached. An index is used because such an addition may move the list.
  for (size_t i = 0, count = channel.subscriptions.size(); i < count; ++i) {
    const Subscription& subscription = *channel.subscriptions[i];
    if (subscription.owner) subscription.call(message);
  }
}

void EventComponent::DeliverQueued() {
  while (!m_queue.empty()) {
    // Taken off the queue before delivery, so handlers can fire more messages; those go to the
    // back and are delivered in this same loop.
    const Queued next = std::move(m_queue.front());
    m_queue.pop_front();
    Deliver(next.id, next.message.get());
  }
}

}  // namespace Lumenfall
