#pragma once

#include <span>
#include <typeinfo>

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

// A behaviour of which the game has one, and which can be found by its type for as long as it exists.
class FrameworkComponent : public Behaviour {
 public:
  FrameworkComponent();
  ~FrameworkComponent() override;

  // Null when the scene has none. It searches, so keep the result.
  template <class T>
  static T* Find() {
    for (FrameworkComponent* component : Registered()) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  // For a component that must be there: its absence throws.
  template <class T>
  static T& Require() {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

 private:
  static std::span<FrameworkComponent* const> Registered();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace Lumenfall
