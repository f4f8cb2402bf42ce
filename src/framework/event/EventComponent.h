#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/event/EventArgs.h"

namespace Lumenfall {

// The event bus. Handlers run in the order in which they subscribed, and end with their owner. One that is added
// while a message is being delivered waits for the next message; one that is removed is not called any more.
class EventComponent : public FrameworkComponent {
 public:
  // The same method of the same owner a second time is refused with an error.
  template <class Owner, class Base, class Message>
  void Subscribe(Owner* owner, void (Base::*method)(const Message&)) {
    Add(Message::EventId, typeid(Message),
        {owner, KeyOf(method), [owner, method](const void* sent) { (owner->*method)(As<Message>(sent)); }});
  }

  // Subscribe<Message>(this, [this] { ... }); the handler may take the message or nothing.
  template <class Message, class Handler>
  requires std::invocable<Handler&, const Message&> || std::invocable<Handler&>
  void Subscribe(const Tracked* owner, Handler handler) {
    Add(Message::EventId, typeid(Message),
        {owner, kNoMethod, [handler = std::move(handler)]([[maybe_unused]] const void* sent) mutable {
           if constexpr (std::invocable<Handler&, const Message&>) {
             handler(As<Message>(sent));
           } else {
             handler();
           }
         }});
  }

  // Removing what is not subscribed does nothing.
  template <class Base, class Message>
  void Unsubscribe(const Tracked* owner, void (Base::*method)(const Message&)) {
    if (Subscription* found = FindSubscription(Message::EventId, owner, KeyOf(method))) found->owner = nullptr;
  }
  // All that the owner has for this message.
  template <class Message>
  void Unsubscribe(const Tracked* owner) {
    Remove(Message::EventId, owner);
  }
  void UnsubscribeAll(const Tracked* owner);

  template <class Base, class Message>
  bool Check(const Tracked* owner, void (Base::*method)(const Message&)) const {
    return FindSubscription(Message::EventId, owner, KeyOf(method)) != nullptr;
  }

  // Delivered when this frame ends, after all that was queued before. The sender only tells a reader who fires.
  template <class Message, class Release>
  void Fire(const void* /*sender*/, std::unique_ptr<Message, Release> message) {
    m_queue.push_back(
        {Message::EventId, {message.release(), [](void* sent) { Release()(static_cast<Message*>(sent)); }}});
  }
  template <class Message>
  requires std::derived_from<Message, GameEventArgs<Message>>
  void Fire(const void* sender, Message message) { Fire(sender, ReferencePool<Message>::Acquire(std::move(message))); }

  // Delivered before the call returns.
  template <class Message, class Release>
  void FireNow(const void* /*sender*/, std::unique_ptr<Message, Release> message) {
    Deliver(Message::EventId, message.get());
  }
  template <class Message>
  requires std::derived_from<Message, GameEventArgs<Message>>
  void FireNow(const void* /*sender*/, const Message& message) { Deliver(Message::EventId, &message); }

  void OnCreated() override;

 private:
  // Pointers to methods of different classes can only be compared by their bytes.
  using MethodKey = std::array<char, sizeof(void (Tracked::*)())>;
  static constexpr MethodKey kNoMethod{};

  struct Subscription {
    Handle<const Tracked> owner;
    MethodKey method;
    std::function<void(const void*)> call;
  };
  struct Queued {
    int id;
    std::unique_ptr<void, void (*)(void*)> message;
  };
  struct Channel {
    // Boxed, so that a running handler stays in place when the list grows.
    std::vector<std::unique_ptr<Subscription>> subscriptions;
    int deliveries = 0;
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    return std::bit_cast<MethodKey>(method);
  }
  template <class Message>
  static const Message& As(const void* sent) {
    return *static_cast<const Message*>(sent);
  }

  void Add(int id, const std::type_info& message, Subscription subscription);
  void Remove(int id, const Tracked* owner);
  Subscription* FindSubscription(int id, const Tracked* owner, const MethodKey& method) const;
  void Deliver(int id, const void* message);
  void DeliverQueued();

  // By message id.
  std::deque<Channel> m_channels;
  std::deque<Queued> m_queue;
};

}  // namespace Lumenfall
