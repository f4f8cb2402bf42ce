/*
 * Adjusts the view for a subtree: its order, clipping, opacity and pointer handling.
 */
#include "engine/widgets/Canvas.h"

#include "engine/scene/Fields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Canvas);
LUMENFALL_BEHAVIOUR(CanvasGroup);
LUMENFALL_BEHAVIOUR(Mask);

void Canvas::Bind(Fields& field) { field("sortingOrder", m_sortingOrder); }

void Canvas::Modify(View& view) const {
  view.sortingOrder = m_sortingOrder;
  // Starting again from the scene root's rectangle discards the clips of masks further up.
  view.clip = SceneRoot().LocalRect();
  view.hole = {};
}

void CanvasGroup::Bind(Fields& field) {
  field("alpha", m_alpha);
  field("catchesPointer", m_catchesPointer);
}

void CanvasGroup::Modify(View& view) const {
  // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25.
  view.tint.a *= Clamp01(m_alpha);
  view.catchesPointer &= m_catchesPointer;
}

void Mask::Bind(Fields& field) { field("inverted", m_inverted); }

void Mask::Modify(View& view) const {
  const Rect bounds = view.toWorld.Bounds(view.rect);
  if (m_inverted) {
    view.hole = bounds;
  } else {
    // Intersecting means that a nested mask can only narrow the clip.
    view.clip = view.clip.Intersection(bounds);
  }
}

}  // namespace Lumenfall
