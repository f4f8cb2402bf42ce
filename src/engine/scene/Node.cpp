/*
 * Builds, moves, copies and destroys subtrees of the scene. A parent owns its children through
 * unique pointers, and Detach and Adopt hand that ownership over while marking the layouts
 * concerned as dirty. Visibility is cached in m_shown, which EnterScene recomputes from a node
 * downwards, because a child reads its parent's flag. Behaviours are told of a change after the
 * flags are set. A destroyed node passes to the scene, which keeps its memory until EndFrame.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

// From each node and behaviour of a subtree to its copy.
class CloneMap : public std::unordered_map<const Tracked*, Tracked*> {};

namespace {

// Breadth first, so the nearest match wins.
Node* Search(const Node& from, std::string_view path, bool shownOnly) {
  const size_t slash = path.find('/');
  // For "a/b" the name is "a", and "b" is then searched for below a match. Without a slash, npos
  // makes substr take the whole path.
  const std::string_view name = path.substr(0, slash);
  std::vector<Node*> queue = from.Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    Node& node = *queue[i];
    // Skipping the node also keeps its children out of the queue, since nothing under a hidden
    // node is shown.
    if (shownOnly && !node.ActiveInHierarchy()) continue;
    if (node.Name() == name) {
      // A match whose remainder is not found does not end the search: its children are queued as
      // well, so a deeper "a" may still lead to a "b".
      Node* found = slash == std::string_view::npos ? &node : Search(node, path.substr(slash + 1), shownOnly);
      if (found) return found;
    }
    for (int child = 0; child < node.ChildCount(); ++child) queue.push_back(&node.Child(child));
  }
  return nullptr;
}

void CopyFields(Behaviour& original, const CloneMap& map) {
  // The two lists are paired by index, which relies on the twin being of the same kind and so
  // binding the same fields in the same order.
  const Fields from(original);
  const Fields to(static_cast<Behaviour&>(*map.at(&original)));
  for (size_t i = 0; i < from.All().size(); ++i) {
    from.All()[i].type->copy(to.All()[i].address, from.All()[i].address, map);
  }
}

}  // namespace

Tracked* CounterpartOf(const CloneMap& map, Tracked* original) {
  const auto found = map.find(original);
  // A reference to something outside the copied subtree, or a null one, is not in the map and
  // stays as it is.
  return found == map.end() ? original : found->second;
}

Node& SceneRoot() { return Engine::Current().Root(); }

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

// The root's name is left out except for the root itself: a Button in a Menu under the root gives
// "Menu/Button".
std::string Node::Path() const { return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view path) const { return Search(*this, path, false); }

Node* Node::FindActive(std::string_view path) const { return Search(*this, path, true); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
  Node& child = Adopt(std::make_unique<Node>(std::move(name)));
  // Comes after the adoption, because ShouldShow reads the new parent's flag.
  child.EnterScene(m_scene);
  return child;
}

void Node::SetParent(Node& parent) {
  // The IsWithin test also refuses the node itself as its parent; either way the tree would become
  // a cycle that nothing owns.
  if (!IsAlive() || !parent.IsAlive() || parent.IsWithin(*this)) {
    throw std::logic_error(Path() + " cannot be put under " + parent.Path());
  }
  parent.Adopt(Detach());
  OnResized();
  RefreshShown();
}

void Node::PlaceUnder(Node& parent) {
  SetParent(parent);
  SetScale(1);
  SetRotation(0);
  // Brings the two centres together. Under a parent centred on its pivot, a node 100 wide with its
  // pivot at the left edge spans 0 to 100, so it goes to -50. This holds only unscaled and
  // unturned, hence the resets above.
  SetLocalPosition(parent.LocalRect().Center() - LocalRect().Center());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = m_parent->m_children;
  // Kept here because Detach clears m_parent.
  Node* parent = m_parent;
  auto self = Detach();
  m_parent = parent;
  // The count is taken after the node has left the list: among three siblings, index 5 is clamped
  // to 2, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

// Leaves m_scene and m_shown to the caller, so that CopyStructure can assemble a copy that is not
// yet in any scene.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *m_children.emplace_back(std::move(child));
  adopted.m_parent = this;
  adopted.MarkLayoutDirty();
  MarkLayoutDirty();
  return adopted;
}

// Needs a parent. The returned pointer is the node's sole owner, so dropping it frees the subtree.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(m_parent, nullptr)->MarkLayoutDirty();
  return self;
}

Node& Node::Clone(Node& parent) const {
  CloneMap map;
  std::unique_ptr<Node> structure = CopyStructure(map);
  // Runs once the whole structure exists, so that references between any two nodes of the subtree
  // find their copies in the map. OnCreated comes later still and sees the copied fields and the
  // final parent.
  for (Behaviour* behaviour : BehavioursOfSubtree()) CopyFields(*behaviour, map);

  Node& copy = parent.Adopt(std::move(structure));
  copy.EnterScene(parent.m_scene);
  copy.NotifyCreated();
  for (Behaviour* behaviour : copy.BehavioursOfSubtree()) behaviour->RefreshRunning();
  return copy;
}

std::unique_ptr<Node> Node::CopyStructure(CloneMap& map) const {
  auto copy = std::make_unique<Node>(m_name);
  copy->m_place = m_place;
  copy->m_active = m_active;
  map[this] = copy.get();
  for (const auto& behaviour : m_behaviours) {
    const BehaviourKind* kind = BehaviourKind::Of(*behaviour);
    if (!kind) throw std::logic_error(TypeName(typeid(*behaviour)) + " cannot be copied: it is not registered.");
    Behaviour& twin = kind->addTo(*copy);
    twin.m_enabled = behaviour->m_enabled;
    map[behaviour.get()] = &twin;
  }
  for (const auto& child : m_children) copy->Adopt(child->CopyStructure(map));
  return copy;
}

void Node::EnterScene(Scene* scene) {
  m_scene = scene;
  m_shown = ShouldShow();
  for (const auto& child : m_children) child->EnterScene(scene);
}

void Node::NotifyCreated() {
  for (Node* child : Children()) child->NotifyCreated();
  // The size and IsAlive are read again in each round, because OnCreated may add behaviours or
  // destroy this node. The exchange keeps a behaviour that Attach has already reported from being
  // told twice.
  for (size_t i = 0; i < m_behaviours.size() && IsAlive(); ++i) {
    if (!std::exchange(m_behaviours[i]->m_created, true)) m_behaviours[i]->OnCreated();
  }
}

void Node::Destroy() {
  if (!IsAlive() || std::exchange(m_destroying, true)) return;
  // With m_destroying set, ShouldShow is false, so a shown subtree is hidden and its behaviours
  // refreshed before any OnDestroyed runs. A nested Destroy on this node returns at once.
  RefreshShown();
  NotifyDestroyed();
  m_scene->m_destroyed.push_back(Detach());
}

void Node::NotifyDestroyed() {
  m_destroying = true;
  for (size_t i = 0; i < m_behaviours.size(); ++i) {
    if (m_behaviours[i]->m_created && m_behaviours[i]->IsAlive()) m_behaviours[i]->OnDestroyed();
  }
  for (Node* child : Children()) {
    // An earlier callback may have moved this child elsewhere or destroyed it, so both are checked
    // again.
    if (child->m_parent == this && child->IsAlive()) child->NotifyDestroyed();
  }
  // Handles are cut after the callbacks, so that OnDestroyed can still reach its own node and
  // siblings.
  for (const auto& behaviour : m_behaviours) behaviour->MarkGone();
  MarkGone();
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  MarkLayoutDirty();
  // The upward walk in MarkLayoutDirty stops at an inactive node, so the parent has to be marked
  // directly when a child is switched off.
  if (m_parent) m_parent->MarkLayoutDirty();
  RefreshShown();
}

bool Node::ShouldShow() const { return m_active && !m_destroying && m_parent && m_parent->m_shown; }

// All flags first, then the calls, so that no call sees the subtree half shown.
void Node::RefreshShown() {
  if (m_shown == ShouldShow()) return;
  // The scene stays the same; the call is made for the m_shown flags that it recomputes.
  EnterScene(m_scene);
  for (Behaviour* behaviour : BehavioursOfSubtree()) behaviour->RefreshRunning();
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> owned, unsigned phases) {
  Behaviour& behaviour = *m_behaviours.emplace_back(std::move(owned));
  behaviour.m_node = this;
  behaviour.m_phases = phases;
  if (auto* widget = dynamic_cast<Widget*>(&behaviour)) {
    m_widgets.push_back(widget);
    MarkLayoutDirty();
  }
  if (m_scene) {
    // Set before the call, so that a NotifyCreated running over this node skips the behaviour.
    // Without a scene neither callback runs here.
    behaviour.m_created = true;
    behaviour.OnCreated();
    behaviour.RefreshRunning();
  }
  return behaviour;
}

std::vector<Behaviour*> Node::BehavioursOfSubtree() const {
  std::vector<Behaviour*> all;
  const auto collect = [&all](const auto& self, const Node& node) -> void {
    for (const auto& behaviour : node.m_behaviours) all.push_back(behaviour.get());
    for (const auto& child : node.m_children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace Lumenfall
