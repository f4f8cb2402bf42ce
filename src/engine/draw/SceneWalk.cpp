/*
 * Walks the scene depth first, handing each node's view down to its children, and lists the nodes
 * whose bounds meet their clip. Parents come before children and earlier siblings before later
 * ones, and the final stable sort by sortingOrder keeps that order among equals.
 */
#include "engine/draw/SceneWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace Lumenfall {
namespace {

struct Walk {
  std::vector<SeenNode>& seen;
  const Transform* toPixels;
};

void Collect(Node& node, const View& parent, const Walk& walk) {
  if (!node.Active() || node.Scale().x == 0 || node.Scale().y == 0) return;
  View view = parent;
  view.toWorld = parent.toWorld * node.ToParent(parent.rect);
  // The snapped origin stays in the view that is handed down, so children are placed from the
  // whole pixel too.
  if (walk.toPixels && node.SnapsToPixels()) {
    const Vec2 pixel = (*walk.toPixels)(view.toWorld.origin);
    view.toWorld.origin = walk.toPixels->Invert({std::round(pixel.x), std::round(pixel.y)});
  }
  view.rect = node.RectWithin(parent.rect.Size());
  for (const Widget* widget : node.Widgets()) {
    if (widget->Enabled()) widget->Modify(view);
  }
  if (view.clip.Empty()) return;
  // A node outside the clip is not listed, but its children are still walked, since they may lie
  // outside its rect.
  if (!view.toWorld.Bounds(view.rect).Intersection(view.clip).Empty()) walk.seen.push_back({&node, view});
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), view, walk);
}

}  // namespace

void CollectSeenNodes(Node& root, std::vector<SeenNode>& seen, const Transform* worldToPixels) {
  seen.clear();
  View screen;
  screen.rect = screen.clip = root.LocalRect();
  for (int i = 0; i < root.ChildCount(); ++i) Collect(root.Child(i), screen, {seen, worldToPixels});
  const auto order = [](const SeenNode& item) { return item.view.sortingOrder; };
  if (!std::ranges::is_sorted(seen, {}, order)) std::ranges::stable_sort(seen, {}, order);
}

}  // namespace Lumenfall
