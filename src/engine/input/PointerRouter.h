#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/draw/SceneWalk.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

// A behaviour that takes typing while it has the keyboard.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual void OnTyped(std::string_view text) = 0;
  virtual void OnBackspace() = 0;
};

// Turns what the mouse or the finger does, in world coordinates, into the events of Pointer.h.
class PointerRouter {
 public:
  // How far a press must travel to become a drag.
  static constexpr float kDragThreshold = 12;

  explicit PointerRouter(Node& root) : m_root(root) {}

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void Wheel(Vec2 position, float notches);
  // Ends the press with no click and no drop.
  void Cancel();
  // Cuts short a drag whose handler has been hidden or destroyed.
  void DropLostDrag();

  // The topmost node that catches the pointer at a point.
  Node* HitTest(Vec2 position) const;
  // The same among nodes already walked, in drawing order; many points can be tried against one walk of the scene.
  static Node* HitTest(Vec2 position, const std::vector<SeenNode>& seen);

  // After every release, wherever it fell.
  Signal<> Released;

  // The next press takes the keyboard away again.
  void GiveKeyboardTo(Behaviour* handler) { m_keyboard = handler; }
  KeyboardHandler* Keyboard() const;

 private:
  void Track(Vec2 position);
  void BeginDrag();
  void EndPress();
  void EndDrag();

  Node& m_root;
  PointerEvent m_event;
  bool m_down = false;
  bool m_dragging = false;
  Handle<Node> m_pressHit;
  Handle<Behaviour> m_pressed;
  Handle<Behaviour> m_clickable;
  Handle<Behaviour> m_dragged;
  Handle<Behaviour> m_hovered;
  Handle<Behaviour> m_keyboard;
  mutable std::vector<SeenNode> m_seen;
};

}  // namespace Lumenfall
