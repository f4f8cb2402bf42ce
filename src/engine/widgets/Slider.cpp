/*
 * Holds a value from 0 to 1 and shows it by a fill, a handle or both. SetValue clamps it, arranges
 * the parts and then emits Changed; ScrollBar turns presses and drags into calls to it.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Slider);
LUMENFALL_BEHAVIOUR(ScrollBar);

void Slider::Bind(Fields& field) {
  field.Optional("sliderFill", m_fill);
  field.Optional("sliderHandle", m_handle);
  field("value", m_value);
  field("vertical", m_vertical);
}

void Slider::SetValue(float value) {
  value = Clamp01(value);
  // The new value is stored and the old one compared, so setting the same value again emits
  // nothing.
  if (std::exchange(m_value, value) == value) return;
  Arrange();
  Changed.Emit(value);
}

void Slider::Arrange() {
  if (m_fill) m_fill->SetFillAmount(m_value);
  if (!m_handle) return;
  const int axis = Axis();
  const Rect track = m_handle->Parent()->LocalRect();
  const Rect handle = m_handle->LocalRect();
  Vec2 position = m_handle->LocalPosition();
  position[axis] = Lerp(track.min[axis] - handle.min[axis], track.max[axis] - handle.max[axis], m_value);
  m_handle->SetLocalPosition(position);
}

void ScrollBar::OnDrag(const PointerEvent& pointer) {
  const int axis = Axis();
  const Rect track = GetNode().LocalRect();
  const float handle = GetHandle() ? GetHandle()->Size()[axis] : 0;
  const float travel = track.Size()[axis] - handle;
  // Half the handle is taken off so that its middle meets the pointer: on a track of 200 with a
  // handle of 40, a pointer at 100 gives 80 / 160, 0.5.
  if (travel > 0) SetValue((GetNode().WorldToLocal(pointer.position)[axis] - track.min[axis] - handle / 2) / travel);
}

void ScrollBar::SetVisibleShare(float share) {
  constexpr float kSmallestShare = 0.1f;
  if (!GetHandle()) return;
  Vec2 size = GetHandle()->Size();
  size[Axis()] = GetNode().Size()[Axis()] * std::clamp(share, kSmallestShare, 1.0f);
  GetHandle()->SetSize(size);
  GetHandle()->SetActive(share < 1);
  // The handle's place depends on its size.
  Arrange();
}

}  // namespace Lumenfall
