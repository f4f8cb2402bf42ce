#pragma once

#include "engine/input/Pointer.h"
#include "engine/widgets/Canvas.h"

namespace Lumenfall {

class ScrollBar;

// A window on a larger child, moved along one axis by dragging, by its own momentum and by the wheel.
class ScrollView : public Mask, public DragHandler, public WheelHandler {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void Arrange() override;

  bool WantsDrag(const PointerEvent& pointer) const override;
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  bool OnWheel(float notches) override;

  Node& Content() const { return *m_content; }
  bool IsHorizontal() const { return m_horizontal; }

  // 0 shows the content's left or bottom end, 1 its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // To the left or top end.
  void ScrollToStart() { SetNormalizedPosition(m_horizontal ? 0 : 1); }
  // By as little as brings a descendant into view.
  void Reveal(const Node& node);

 private:
  int Axis() const { return m_horizontal ? 0 : 1; }
  float Overhang() const;
  float Offset() const;
  void SetOffset(float offset);
  Routine MeasureSpeed();
  Routine Coast();

  Handle<Node> m_content;
  Handle<ScrollBar> m_scrollBar;
  bool m_horizontal = false;
  bool m_interactable = true;
  bool m_movingBar = false;
  float m_speed = 0;
};

}  // namespace Lumenfall
