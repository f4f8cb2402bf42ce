#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class CloneMap;
class Scene;
class Widget;

// A rectangle in the scene tree, which owns its children and its behaviours.
//
// The anchors mark a box in the parent, as fractions of it. The node is as large as that box plus its size delta,
// and its pivot lies at Position() from the same fraction of the box. Its own coordinates start at its pivot; world
// coordinates start at the middle of the screen.
class Node : public Tracked {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the root down, for messages.
  std::string Path() const;

  // --- Tree ---

  Node* Parent() const { return m_parent; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Node& Child(int index) const { return *m_children.at(index); }
  // A copy of the list, so the walk may move and destroy them.
  std::vector<Node*> Children() const;
  // The nearest descendant of that name, hidden or not. "a/b" is a `b` anywhere under an `a`.
  Node* Find(std::string_view path) const;
  // The same, but only among those that are shown.
  Node* FindActive(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;

  // A new last child that fills this node.
  Node& AddChild(std::string name);
  // Becomes the last child of `parent`, keeping anchors, position and scale.
  void SetParent(Node& parent);
  // The same, and comes to rest on the parent's middle, unscaled and unturned.
  void PlaceUnder(Node& parent);
  void SetSiblingIndex(int index);

  // Copies the subtree with every field that its behaviours bind. References within it lead into the copy.
  Node& Clone(Node& parent) const;

  // Leaves the tree now, and handles to it read as null now. Its memory stays until the frame ends, so the code that
  // is running in it can finish.
  void Destroy();
  void DestroyChildren();

  bool Active() const { return m_active; }
  bool ActiveInHierarchy() const { return m_shown; }
  void SetActive(bool active);

  // --- Behaviours ---

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), PhasesOf<T>()));
  }

  // T may also be an interface that is no behaviour itself.
  template <class T>
  T* Get() const {
    for (const auto& behaviour : m_behaviours) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // For a behaviour that must be there: its absence throws.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  // This node first, then upwards.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }

  // This node first, then downwards in drawing order, passing over children that are switched off.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) {
      if (m_children[i]->m_active) found = m_children[i]->GetInChildren<T>();
    }
    return found;
  }

  // The whole subtree in drawing order, hidden nodes included.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Behaviour* behaviour : BehavioursOfSubtree()) {
      if (auto* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
    }
    return all;
  }

  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_behaviours; }
  const std::vector<Widget*>& Widgets() const { return m_widgets; }

  // --- Rectangle ---

  Vec2 AnchorMin() const { return m_place.anchorMin; }
  Vec2 AnchorMax() const { return m_place.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { m_place.pivot = pivot; }
  Vec2 SizeDelta() const { return m_place.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const;
  // Keeps the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  void StretchOverParent();

  // From the anchors.
  Vec2 Position() const { return m_place.position; }
  void SetPosition(Vec2 position) { m_place.position = position; }
  // From the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) { m_place.position = m_place.position + position - LocalPosition(); }
  void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
  void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  // A subtree scaled to zero on either axis is neither drawn nor hit, but keeps running.
  Vec2 Scale() const { return m_place.scale; }
  void SetScale(Vec2 scale) { m_place.scale = scale; }
  void SetScale(float scale) { m_place.scale = {scale, scale}; }
  // Degrees, anticlockwise.
  float Rotation() const { return m_place.rotation; }
  void SetRotation(float degrees) { m_place.rotation = degrees; }

  Rect LocalRect() const { return RectWithin(m_parent ? m_parent->Size() : Vec2{}); }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  Transform ToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Invert(point); }
  bool ContainsWorldPoint(Vec2 point) const { return LocalRect().Contains(WorldToLocal(point)); }

  // For walks from the top, which already know the parent's rectangle.
  Rect RectWithin(Vec2 parentSize) const;
  Transform ToParent(const Rect& parentRect) const;

  // --- Pointer and layout ---

  // A node with a pointer handler catches the pointer anyway; this makes any other node catch it too.
  bool Blocks() const { return m_place.blocks; }
  void SetBlocks(bool blocks) { m_place.blocks = blocks; }
  bool IgnoresLayout() const { return m_place.ignoresLayout; }
  void SetIgnoresLayout(bool ignores) { m_place.ignoresLayout = ignores; }
  // Drawn with its origin on a whole pixel, so that when it moves, all it holds moves by whole pixels alike.
  bool SnapsToPixels() const { return m_place.snapsToPixels; }
  void SetSnapsToPixels(bool snaps) { m_place.snapsToPixels = snaps; }

  // Asks for this node's widgets to be arranged again.
  void MarkLayoutDirty();
  // Arranges what is dirty and shown in this subtree. Every frame ends with it; call it to read sizes sooner.
  void UpdateLayout();

 private:
  friend class Behaviour;
  friend class Scene;
  friend class TemplateBuilder;

  struct Place {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool blocks = false;
    bool ignoresLayout = false;
    bool snapsToPixels = false;
  };

  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour, unsigned phases);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyStructure(CloneMap& map) const;
  void EnterScene(Scene* scene);
  void NotifyCreated();
  bool ShouldShow() const;
  void RefreshShown();
  void NotifyDestroyed();
  void OnResized();
  Vec2 PivotWithin(const Rect& parentRect) const;
  std::vector<Behaviour*> BehavioursOfSubtree() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Place m_place;
  bool m_active = true;
  bool m_shown = false;
  bool m_destroying = false;
  bool m_layoutDirty = true;
  bool m_childLayoutDirty = true;
  // Null in a template's prototype, whose behaviours are never run.
  Scene* m_scene = nullptr;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Behaviour>> m_behaviours;
  std::vector<Widget*> m_widgets;
  std::string m_name;
};

// Copies the node that a behaviour sits on, shows the copy, and gives its behaviour of the same kind.
template <class T>
T& CloneShown(const T& original, Node& parent) {
  Node& copy = original.GetNode().Clone(parent);
  copy.SetActive(true);
  return copy.Require<T>();
}

// The running engine's root, which is as large as the screen.
Node& SceneRoot();

}  // namespace Lumenfall
