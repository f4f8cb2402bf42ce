#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Lumenfall {

class Node;

// Positions are in world coordinates.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  // Since the event before.
  Vec2 delta;
  // The topmost node that catches the pointer there.
  Handle<Node> hit;
  // On the end of a drag that the player did not finish: focus was lost, or the dragged node was hidden.
  bool cancelled = false;
};

// A behaviour takes pointer events by also deriving from these. Its node then catches the pointer, and an event goes
// to the nearest node, from the one that was hit upwards, that has an enabled handler for it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
};

// A press and a release on the same handler with no drag between.
class ClickHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

// The press also ends when it turns into somebody else's drag.
class PressHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& pointer) = 0;
  virtual void OnPointerUp(const PointerEvent& pointer) = 0;
};

class HoverHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& pointer) = 0;
  virtual void OnPointerExit(const PointerEvent& pointer) = 0;
};

class DragHandler : public virtual PointerHandler {
 public:
  // Declining leaves the drag to a handler further up.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& pointer) = 0;
  virtual void OnDrag(const PointerEvent& pointer) = 0;
  // Not called on a handler that was destroyed meanwhile.
  virtual void OnEndDrag(const PointerEvent& pointer) = 0;
};

// Under the pointer when a drag is let go.
class DropHandler : public virtual PointerHandler {
 public:
  virtual void OnDrop(const PointerEvent& pointer) = 0;
};

class WheelHandler : public virtual PointerHandler {
 public:
  // Positive notches roll away from the player. False leaves them to a handler further up.
  virtual bool OnWheel(float notches) = 0;
};

}  // namespace Lumenfall
