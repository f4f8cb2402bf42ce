// The geometry and layout half of Node.

#include <utility>

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Only the span between the anchors affects the size. Going from 0..0.5 to 0.5..1 moves the node
  // but leaves its size alone.
  const bool resized = max - min != m_place.anchorMax - m_place.anchorMin;
  m_place.anchorMin = min;
  m_place.anchorMax = max;
  if (resized) OnResized();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  // Rounding in a round trip through Size must not keep a layout going for ever.
  constexpr float kUnchanged = 0.01f;
  if ((sizeDelta - m_place.sizeDelta).Length() < kUnchanged) return;
  m_place.sizeDelta = sizeDelta;
  OnResized();
}

Vec2 Node::Size() const {
  const Vec2 span = m_place.anchorMax - m_place.anchorMin;
  // In a parent 800 wide, anchors 0 to 0.5 and a delta of -20 give 380. With no span the parent's
  // size does not matter, and the climb ends here.
  return m_parent && span != Vec2{} ? m_parent->Size() * span + m_place.sizeDelta : m_place.sizeDelta;
}

// Changes the delta by what is lacking: at 380 wide with a delta of -20, asking for 300 gives
// -100, and 400 - 100 is 300.
void Node::SetSize(Vec2 size) { SetSizeDelta(m_place.sizeDelta + size - Size()); }

void Node::StretchOverParent() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({});
  SetPosition({});
}

Rect Node::RectWithin(Vec2 parentSize) const {
  const Vec2 size = parentSize * (m_place.anchorMax - m_place.anchorMin) + m_place.sizeDelta;
  // The pivot is the origin: a size of 100 with a pivot of 0.25 runs from -25 to 75.
  const Vec2 min = size * m_place.pivot * -1;
  return {min, min + size};
}

Vec2 Node::PivotWithin(const Rect& parentRect) const {
  // The pivot's fraction is taken within the anchor box: anchors 0.5 to 1 with a pivot of 0.5 give
  // 0.75 of the parent.
  const Vec2 fraction = m_place.anchorMin + (m_place.anchorMax - m_place.anchorMin) * m_place.pivot;
  return parentRect.min + parentRect.Size() * fraction + m_place.position;
}

Transform Node::ToParent(const Rect& parentRect) const {
  return Transform::Of(PivotWithin(parentRect), m_place.scale, m_place.rotation);
}

Vec2 Node::LocalPosition() const { return m_parent ? PivotWithin(m_parent->LocalRect()) : m_place.position; }

Transform Node::ToWorld() const {
  return m_parent ? m_parent->ToWorld() * ToParent(m_parent->LocalRect()) : Transform{};
}

void Node::SetWorldPosition(Vec2 position) {
  if (!m_parent) return;
  const Transform parent = m_parent->ToWorld();
  // A parent scaled to zero has no inverse, so the node then stays where it is.
  if (parent.Determinant() != 0) SetLocalPosition(parent.Invert(position));
}

void Node::OnResized() {
  MarkLayoutDirty();
  if (m_parent) m_parent->MarkLayoutDirty();
  for (const auto& child : m_children) {
    // A child whose anchors coincide takes its size from its delta alone, so the change stops
    // there.
    if (child->m_place.anchorMin != child->m_place.anchorMax) child->OnResized();
  }
}

void Node::MarkLayoutDirty() {
  m_layoutDirty = true;
  // Stops at an inactive node, because UpdateLayout does not descend into one; SetActive marks the
  // path again when it is switched on.
  for (Node* node = this; node->m_parent && node->m_active; node = node->m_parent) {
    node->m_parent->m_childLayoutDirty = true;
  }
}

// Widths flow down and heights flow up, so a node is arranged again whenever a child's answer changed its size.
void Node::UpdateLayout() {
  constexpr int kMostPasses = 6;
  for (int pass = 0; pass < kMostPasses && (m_layoutDirty || m_childLayoutDirty); ++pass) {
    // The flag is cleared before the work, so a mark set during Arrange survives and brings
    // another pass. If six passes do not settle it, the flags stay set for the next call.
    if (std::exchange(m_layoutDirty, false)) {
      for (Widget* widget : m_widgets) {
        if (widget->Enabled()) widget->Arrange();
      }
    }
    if (!std::exchange(m_childLayoutDirty, false)) continue;
    for (size_t i = 0; i < m_children.size(); ++i) {
      if (m_children[i]->m_active) m_children[i]->UpdateLayout();
    }
  }
}

}  // namespace Lumenfall
