/*
 * Moves a child behind a window along one axis. Dragging, the wheel, the bar, Reveal and coasting
 * all end in SetOffset, which keeps the offset between 0 and Overhang and tells the bar. A drag
 * runs MeasureSpeed, and its end swaps that for Coast, which starts from the speed left in
 * m_speed. New input stops a running routine first, so the two never pull at once.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/widgets/Slider.h"

namespace Lumenfall {
namespace {

constexpr float kUnitsPerNotch = 110;
// The share of its speed that coasting content still has after a second.
constexpr float kSpeedKept = 0.04f;
constexpr float kRestingSpeed = 8;
constexpr float kSpeedSmoothingSeconds = 0.05f;

}  // namespace

LUMENFALL_BEHAVIOUR(ScrollView);

void ScrollView::Bind(Fields& field) {
  field("scrollContent", m_content);
  field.Optional("scrollBar", m_scrollBar);
  field("horizontal", m_horizontal);
  field("interactable", m_interactable);
}

void ScrollView::OnCreated() {
  // Scrolled by whole pixels, what was drawn can be moved rather than drawn again.
  m_content->SetSnapsToPixels(true);
  if (!m_scrollBar) return;
  m_scrollBar->Changed.Connect(this, [this](float value) {
    // SetOffset moves the bar too, and without the flag that change would come back here and stop
    // the coasting.
    if (!m_movingBar) SetNormalizedPosition(value);
  });
}

// The content's own layout first: how far it overhangs decides where it may rest.
void ScrollView::Arrange() {
  m_content->UpdateLayout();
  // Not idle: the offset is clamped again, which pulls the content back after it shrank or the
  // view grew.
  SetOffset(Offset());
  const float length = m_content->Size()[Axis()];
  // Content of 400 in a view of 100 overhangs by 300, a share of 0.25.
  if (m_scrollBar) m_scrollBar->SetVisibleShare(length > 0 ? 1 - Overhang() / length : 1);
}

float ScrollView::Overhang() const { return std::max(m_content->Size()[Axis()] - GetNode().Size()[Axis()], 0.0f); }

// How much of the content has left the view at its left or top end.
float ScrollView::Offset() const {
  const Rect view = GetNode().LocalRect();
  const Rect content = m_content->LocalRect();
  const Vec2 position = m_content->LocalPosition();
  return m_horizontal ? view.min.x - position.x - content.min.x : position.y + content.max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
  const float change = std::clamp(offset, 0.0f, Overhang()) - Offset();
  // Content moves left or up to show what lies further on, hence the opposite signs.
  m_content->SetPosition(m_content->Position() + (m_horizontal ? Vec2{-change, 0} : Vec2{0, change}));
  if (!m_scrollBar) return;
  m_movingBar = true;
  m_scrollBar->SetValue(NormalizedPosition());
  m_movingBar = false;
}

float ScrollView::NormalizedPosition() const {
  const float travelled = Overhang() > 0 ? Offset() / Overhang() : 0;
  // A vertical offset of 0 is the top, which the bar calls 1.
  return m_horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  StopAllRoutines();
  m_content->UpdateLayout();
  SetOffset(Overhang() * (m_horizontal ? position : 1 - position));
}

void ScrollView::Reveal(const Node& node) {
  StopAllRoutines();
  const Rect view = GetNode().WorldRect();
  const Rect wanted = node.WorldRect();
  const float before = m_horizontal ? view.min.x - wanted.min.x : wanted.max.y - view.max.y;
  const float after = m_horizontal ? wanted.max.x - view.max.x : view.min.y - wanted.min.y;
  // A positive `before` means the node sticks out at the start, so the view goes back by that
  // much. Otherwise it goes forward by `after`, but no further than the node's start: with `after`
  // 50 and `before` -30 it moves 30, so a node longer than the view shows its beginning.
  SetOffset(Offset() + (before > 0 ? -before : std::clamp(after, 0.0f, -before)));
}

bool ScrollView::WantsDrag(const PointerEvent& pointer) const {
  const Vec2 travel = pointer.position - pointer.pressPosition;
  return m_interactable && Overhang() > 0 && std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  StopAllRoutines();
  StartRoutine(MeasureSpeed());
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  SetOffset(Offset() + (m_horizontal ? -pointer.delta.x : pointer.delta.y));
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
  StopAllRoutines();
  if (!pointer.cancelled) StartRoutine(Coast());
}

bool ScrollView::OnWheel(float notches) {
  // False when there is nothing to scroll, true once the wheel was used.
  if (!m_interactable || Overhang() <= 0) return false;
  StopAllRoutines();
  SetOffset(Offset() - notches * kUnitsPerNotch);
  return true;
}

Routine ScrollView::MeasureSpeed() {
  m_speed = 0;
  for (float before = Offset();; before = Offset()) {
    co_await NextFrame();
    // A frame without time would divide by zero. A frame of 0.01 seconds gives the new speed a
    // weight of 0.2, which evens out jerky movement.
    if (DeltaTime() > 0)
      m_speed = Lerp(m_speed, (Offset() - before) / DeltaTime(), DeltaTime() / kSpeedSmoothingSeconds);
  }
}

Routine ScrollView::Coast() {
  // Raising to the frame's time makes the slowdown independent of the frame rate: 1000 falls to 40
  // in a second. At either end SetOffset holds the content while the speed dies away.
  for (; std::abs(m_speed) > kRestingSpeed; m_speed *= std::pow(kSpeedKept, DeltaTime())) {
    co_await NextFrame();
    SetOffset(Offset() + m_speed * DeltaTime());
  }
}

}  // namespace Lumenfall
