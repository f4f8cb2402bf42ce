#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Lumenfall {

// A list of callbacks, each of which ends with its owner. A callback may connect and disconnect freely: one added
// during an emission waits for the next, one removed is not called any more.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked* owner, std::function<void(Args...)> callback) {
    RemoveIf([](const Listener& listener) { return !listener.owner; });
    m_listeners->push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
  }

  template <class Owner, class Base>
  void Connect(Owner* owner, void (Base::*method)(Args...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Disconnect(const Tracked* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
  }

  void Emit(Args... args) const {
    const auto listeners = m_listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->owner) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Tracked> owner;
    std::function<void(Args...)> callback;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  // Builds a new list, since an emission may be walking the old one.
  template <class Predicate>
  void RemoveIf(Predicate removed) {
    auto kept = std::make_shared<Listeners>();
    for (size_t i = 0; m_listeners && i < m_listeners->size(); ++i) {
      const auto& listener = (*m_listeners)[i];
      if (removed(*listener)) {
        listener->owner = nullptr;
      } else {
        kept->push_back(listener);
      }
    }
    m_listeners = std::move(kept);
  }

  std::shared_ptr<Listeners> m_listeners;
};

}  // namespace Lumenfall
