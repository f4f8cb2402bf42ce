#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Lumenfall {

// Spares small, short-lived objects their allocation. Those at rest are cleared, so they hold nothing of a game.
template <class T>
class ReferencePool {
 public:
  struct Release {
    void operator()(T* object) const {
      object->Clear();
      AtRest().emplace_back(object);
    }
  };

  static std::unique_ptr<T, Release> Acquire(T value) {
    auto& atRest = AtRest();
    if (atRest.empty()) atRest.push_back(std::make_unique<T>());
    std::unique_ptr<T, Release> object(atRest.back().release());
    atRest.pop_back();
    *object = std::move(value);
    return object;
  }

 private:
  static std::vector<std::unique_ptr<T>>& AtRest() {
    static std::vector<std::unique_ptr<T>> objects;
    return objects;
  }
};

// Goes back to its pool when dropped.
template <class T>
using Pooled = std::unique_ptr<T, typename ReferencePool<T>::Release>;

}  // namespace Lumenfall
