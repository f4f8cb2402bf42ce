#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace Lumenfall {

// A subtree read from a template file, checked and ready to be copied into the scene.
class Template {
 public:
  explicit Template(std::unique_ptr<Node> prototype) : m_prototype(std::move(prototype)) {}

  Node& Instantiate(Node& parent) const { return m_prototype->Clone(parent); }

  // Gives the behaviour of that kind on the new subtree's root.
  template <class T>
  T& Instantiate(Node& parent) const {
    return Instantiate(parent).Require<T>();
  }

 private:
  std::unique_ptr<Node> m_prototype;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace Lumenfall
