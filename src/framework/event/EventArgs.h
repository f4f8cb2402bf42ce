#pragma once

#include <any>
#include <memory>
#include <utility>

#include "framework/pool/ReferencePool.h"

namespace Lumenfall {

int NextEventId();

// What every message can do. Messages derive from one of the two classes below.
template <class Self>
struct GameEventArgs {
  static inline const int EventId = NextEventId();

  int Id() const { return EventId; }
  void Clear() { static_cast<Self&>(*this) = Self{}; }
  Self& Fill(const Self& other) { return static_cast<Self&>(*this) = other; }
};

// A message with user data. Create takes that first and then the fields in their declared order; fields left out
// keep their defaults.
//
//   struct DoorOpenedEventArgs : EventArgs<DoorOpenedEventArgs> {
//     int Index = 0;
//   };
//   events.Fire(this, DoorOpenedEventArgs::Create(this, 2));
template <class Self>
struct EventArgs : GameEventArgs<Self> {
  std::any UserData;

  template <class... Payload>
  static Pooled<Self> Create(std::any userData = {}, Payload&&... payload) {
    return ReferencePool<Self>::Acquire(Self(EventArgs{{}, std::move(userData)}, std::forward<Payload>(payload)...));
  }
};

// A message whose Create takes just its declared fields.
template <class Self>
struct PlainEventArgs : GameEventArgs<Self> {
  template <class... Payload>
  static Pooled<Self> Create(Payload&&... payload) {
    return ReferencePool<Self>::Acquire(Self(PlainEventArgs{}, std::forward<Payload>(payload)...));
  }
};

// Whether the user data is this value, of this very type: Holds(message.UserData, this).
template <class T>
bool Holds(const std::any& userData, const T& value) {
  const T* held = std::any_cast<T>(&userData);
  return held && *held == value;
}

}  // namespace Lumenfall
