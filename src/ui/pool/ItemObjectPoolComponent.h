#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

class ObjectPool;

// One pool for each kind of list cell. A kind is the behaviour on the root of the list-item template of its name.
// A list is rebuilt with UnspawnAll and then one Create for each row.
class ItemObjectPoolComponent : public FrameworkComponent {
 public:
  // A shown cell, as the last child of `parent`; a reused one is otherwise as its last user left it. Null while the
  // template is not loaded.
  template <class Kind>
  Kind* Create(Node& parent) {
    Node* cell = Create(NameOf<Kind>(), parent);
    return cell ? &cell->Require<Kind>() : nullptr;
  }

  // Hides every cell of the kind that is out, under whichever parent. Those not taken again soon are destroyed.
  template <class Kind>
  void UnspawnAll() {
    UnspawnAll(NameOf<Kind>());
  }

  // Takes every cell that is out away from its parent, and so out of sight.
  template <class Kind>
  void DetachAll() {
    DetachAll(NameOf<Kind>());
  }

  // The framework's pool named after the kind, made on first use.
  ObjectPool& PoolOf(const std::string& kind);

 private:
  template <class Kind>
  static const std::string& NameOf() {
    static const std::string name = TypeName(typeid(Kind));
    return name;
  }

  Node* Create(const std::string& kind, Node& parent);
  void UnspawnAll(const std::string& kind);
  void DetachAll(const std::string& kind);

  std::map<std::string, std::vector<Handle<Node>>> m_liveCells;
  Handle<Node> m_detached;
};

}  // namespace Lumenfall
