#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace Lumenfall {

// The class's name as written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

class Node;

// Anything that a Handle can refer to, or that can own a subscription.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkGone(); }

  bool IsAlive() const { return *m_alive; }

 protected:
  // For objects that end before their memory is released.
  void MarkGone() { *m_alive = false; }

 private:
  template <class T>
  friend class Handle;
  friend class Node;

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

// A reference that does not own, and reads as null once its object is gone. Using an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object) {
    if (object) m_alive = static_cast<const Tracked*>(object)->m_alive;
  }

  T* Get() const { return m_object && *m_alive ? m_object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const {
    if (!Get()) ThrowEmptyHandle();
    return *m_object;
  }
  T* operator->() const { return &**this; }

 private:
  T* m_object = nullptr;
  std::shared_ptr<const bool> m_alive;
};

}  // namespace Lumenfall
