/*
 * Finds the node under each pointer position and sends events to the nearest handler at or above
 * it. Track refreshes the shared m_event and the hover first; Press then remembers the hit and its
 * handlers, Move may turn the press into a drag, and Release ends it with a drop or a click.
 * Remembered handlers are kept in handles and checked again before each call, since an earlier
 * call may have hidden or destroyed them.
 */
#include "engine/input/PointerRouter.h"

#include <ranges>

#include "engine/draw/SceneWalk.h"
#include "engine/scene/Node.h"

namespace Lumenfall {
namespace {

// Null unless the behaviour is still there, shown and enabled.
template <class Handler>
Handler* Live(Behaviour* behaviour) {
  return behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<Handler*>(behaviour) : nullptr;
}

template <class Handler, class Accepts = bool (*)(Handler&)>
Behaviour* NearestHandler(
    const Node* from, Accepts accepts = [](Handler&) { return true; }) {
  for (const Node* node = from; node; node = node->Parent()) {
    for (const auto& behaviour : node->Behaviours()) {
      Handler* handler = Live<Handler>(behaviour.get());
      if (handler && accepts(*handler)) return behaviour.get();
    }
  }
  return nullptr;
}

bool Catches(const SeenNode& seen, Vec2 position) {
  const View& view = seen.view;
  if (!view.catchesPointer || !view.clip.Contains(position)) return false;
  // A point in the hole falls through to the nodes drawn below.
  if (!view.hole.Empty() && view.hole.Contains(position)) return false;
  if (!view.rect.Contains(view.toWorld.Invert(position))) return false;
  // A blocking node catches the pointer without any handler of its own. Events then go to its
  // ancestors, not to what is drawn behind it.
  return seen.node->Blocks() || std::ranges::any_of(seen.node->Behaviours(), [](const auto& behaviour) {
           return Live<PointerHandler>(behaviour.get()) != nullptr;
         });
}

}  // namespace

Node* PointerRouter::HitTest(Vec2 position) const {
  m_root.UpdateLayout();
  CollectSeenNodes(m_root, m_seen);
  return HitTest(position, m_seen);
}

Node* PointerRouter::HitTest(Vec2 position, const std::vector<SeenNode>& seen) {
  // Last drawn is topmost, so the search runs backwards.
  for (const SeenNode& item : seen | std::views::reverse) {
    if (Catches(item, position)) return item.node;
  }
  return nullptr;
}

KeyboardHandler* PointerRouter::Keyboard() const { return Live<KeyboardHandler>(m_keyboard); }

void PointerRouter::Track(Vec2 position) {
  m_event.delta = position - m_event.position;
  m_event.position = position;
  m_event.hit = HitTest(position);
  m_event.cancelled = false;

  Behaviour* hovered = NearestHandler<HoverHandler>(m_event.hit);
  if (hovered == m_hovered) return;
  // The new handler is stored before the old one is told, and looked up again afterwards, because
  // OnPointerExit may hide it.
  if (auto* left = Live<HoverHandler>(std::exchange(m_hovered, hovered))) left->OnPointerExit(m_event);
  if (auto* entered = Live<HoverHandler>(m_hovered)) entered->OnPointerEnter(m_event);
}

void PointerRouter::Press(Vec2 position) {
  Cancel();
  Track(position);
  m_down = true;
  m_keyboard = nullptr;
  m_event.pressPosition = position;
  // A drag later looks for its handler from here, not from where the pointer has got to.
  m_pressHit = m_event.hit;
  m_clickable = NearestHandler<ClickHandler>(m_pressHit);
  m_pressed = NearestHandler<PressHandler>(m_pressHit);
  if (auto* pressed = Live<PressHandler>(m_pressed)) pressed->OnPointerDown(m_event);
}

void PointerRouter::Move(Vec2 position) {
  Track(position);
  // A move of (9, 9) from the press is 12.7 long and passes the threshold of 12; (8, 8) is 11.3
  // and does not. While no handler wants the drag, m_dragging stays false and each further move
  // asks again.
  if (m_down && !m_dragging && (position - m_event.pressPosition).Length() > kDragThreshold) BeginDrag();
  if (auto* dragged = Live<DragHandler>(m_dragged)) dragged->OnDrag(m_event);
}

void PointerRouter::BeginDrag() {
  m_dragged =
      NearestHandler<DragHandler>(m_pressHit, [this](DragHandler& handler) { return handler.WantsDrag(m_event); });
  if (!m_dragged) return;
  m_dragging = true;
  m_clickable = nullptr;
  // A handler that is both pressed and dragged keeps its press until the release.
  if (m_pressed.Get() != m_dragged.Get()) EndPress();
  if (auto* dragged = Live<DragHandler>(m_dragged)) dragged->OnBeginDrag(m_event);
}

void PointerRouter::Release(Vec2 position) {
  if (!m_down) return;
  // Cancelling a lost drag leaves m_dragged and m_clickable null, so neither a drop nor a click
  // follows, but Released is still emitted.
  DropLostDrag();
  // The last stretch counts as a move, so a jump past the threshold can become a drag instead of a
  // click.
  if (position != m_event.position) Move(position);
  m_down = false;
  EndPress();
  // OnPointerUp may have changed the scene, so the hit is found afresh for the drop or click.
  Track(position);

  if (m_dragged) {
    if (auto* target = Live<DropHandler>(NearestHandler<DropHandler>(m_event.hit))) target->OnDrop(m_event);
  } else if (m_clickable && m_clickable == NearestHandler<ClickHandler>(m_event.hit)) {
    // Needs no null test, since NearestHandler has just found this same handler live.
    Live<ClickHandler>(m_clickable)->OnPointerClick(m_event);
  }
  EndDrag();
  Released.Emit();
}

void PointerRouter::Wheel(Vec2 position, float notches) {
  if (m_down) return;
  // The handler is called as the test itself, so a false from OnWheel sends the search further up.
  NearestHandler<WheelHandler>(HitTest(position),
                               [notches](WheelHandler& handler) { return handler.OnWheel(notches); });
}

void PointerRouter::Cancel() {
  if (!std::exchange(m_down, false)) return;
  m_event.cancelled = true;
  m_event.hit = nullptr;
  EndPress();
  EndDrag();
}

void PointerRouter::DropLostDrag() {
  if (m_dragging && !Live<DragHandler>(m_dragged)) Cancel();
}

void PointerRouter::EndPress() {
  // Cleared before the call, so a handler that calls Cancel is not told twice.
  if (auto* pressed = Live<PressHandler>(std::exchange(m_pressed, nullptr))) pressed->OnPointerUp(m_event);
}

// A hidden handler is told as well, so that it can put away what it made for the drag.
void PointerRouter::EndDrag() {
  m_dragging = false;
  if (auto* dragged = dynamic_cast<DragHandler*>(std::exchange(m_dragged, nullptr).Get())) dragged->OnEndDrag(m_event);
}

}  // namespace Lumenfall
