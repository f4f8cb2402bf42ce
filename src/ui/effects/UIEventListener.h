/*
 * Makes the pointer events of one node available as assignable functions, so that other code can
 * react to them without a behaviour class of its own. Each override hands its matching action to
 * Relay, which skips it when unset. The action receives the listener too, so one function can
 * serve several nodes and tell them apart.
 */
#pragma once

#include <any>
#include <functional>

#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

// Relays the pointer events of its node to whichever actions are set. Their last argument is always empty.
class UIEventListener : public Behaviour,
                        public HoverHandler,
                        public DragHandler,
                        public DropHandler,
                        public ClickHandler,
                        public PressHandler {
 public:
  using Action = std::function<void(UIEventListener&, const PointerEvent&, const std::any&)>;

  void OnPointerEnter(const PointerEvent& pointer) override { Relay(DOnPointerEnter, pointer); }
  void OnPointerExit(const PointerEvent& pointer) override { Relay(DOnPointerExit, pointer); }
  void OnBeginDrag(const PointerEvent& pointer) override { Relay(DOnBeginDrag, pointer); }
  void OnDrag(const PointerEvent& pointer) override { Relay(DOnDrag, pointer); }
  void OnEndDrag(const PointerEvent& pointer) override { Relay(DOnEndDrag, pointer); }
  void OnDrop(const PointerEvent& pointer) override { Relay(DOnDrop, pointer); }
  void OnPointerClick(const PointerEvent& pointer) override { Relay(DOnPointerClick, pointer); }
  void OnPointerDown(const PointerEvent& pointer) override { Relay(DOnPointerDown, pointer); }
  void OnPointerUp(const PointerEvent& pointer) override { Relay(DOnPointerUp, pointer); }

  // Each slot holds one action: assigning replaces the former one, and assigning nullptr silences
  // the event.
  Action DOnPointerEnter;
  Action DOnPointerExit;
  Action DOnBeginDrag;
  Action DOnDrag;
  Action DOnEndDrag;
  Action DOnDrop;
  Action DOnPointerClick;
  Action DOnPointerDown;
  Action DOnPointerUp;

 private:
  // The action runs from its slot, not from a copy, so it must not reassign that same slot while
  // it runs.
  void Relay(const Action& action, const PointerEvent& pointer);
};

}  // namespace Lumenfall
