#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

// Its whole subtree sinks while it is pressed and turns grey while it is not interactable.
class Button : public Widget, public ClickHandler, public PressHandler {
 public:
  void Bind(Fields& field) override;
  void OnDisabled() override { m_pressed = false; }
  void Modify(View& view) const override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void OnPointerDown(const PointerEvent&) override { m_pressed = true; }
  void OnPointerUp(const PointerEvent&) override { m_pressed = false; }

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  // After the operation that the template names, if any.
  Signal<> Clicked;

 private:
  Operation m_onClick;
  bool m_interactable = true;
  bool m_sinks = true;
  bool m_pressed = false;
};

// A button that flips, and shows its mark while it is on.
class Toggle : public Button {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

  bool IsOn() const { return m_isOn; }
  void SetOn(bool on);

  // Also when code flips it.
  Signal<bool> Changed;

 private:
  Handle<Node> m_mark;
  bool m_isOn = false;
};

}  // namespace Lumenfall
