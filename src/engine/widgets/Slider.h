#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

class Image;

// A value from 0 to 1, shown by how full an image is and by where a handle stands. The player cannot move it.
class Slider : public Widget {
 public:
  void Bind(Fields& field) override;
  void Arrange() override;

  float Value() const { return m_value; }
  void SetValue(float value);

  Signal<float> Changed;

 protected:
  int Axis() const { return m_vertical ? 1 : 0; }
  Node* GetHandle() const { return m_handle; }

 private:
  Handle<Image> m_fill;
  Handle<Node> m_handle;
  float m_value = 0;
  bool m_vertical = false;
};

// A slider that the player moves. Bound to a scroll view, it follows the view and the view follows it.
class ScrollBar : public Slider, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override {}

  // Sizes the handle to the share of the content that is in view, and hides it when that is all.
  void SetVisibleShare(float share);
};

}  // namespace Lumenfall
