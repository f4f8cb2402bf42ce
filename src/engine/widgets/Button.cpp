/*
 * Turns pointer events into clicks and shows the button's state by modifying its view. Toggle
 * builds on this by connecting to its own Clicked signal, which flips it.
 */
#include "engine/widgets/Button.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Button);
LUMENFALL_BEHAVIOUR(Toggle);

void Button::Bind(Fields& field) {
  field("onClick", m_onClick);
  field("interactable", m_interactable);
  field("sinks", m_sinks);
}

void Button::Modify(View& view) const {
  constexpr float kPressedScale = 0.95f;
  constexpr Color kDimmed{0.8f, 0.8f, 0.8f, 1};
  if (!m_interactable) {
    view.grey = true;
    view.tint = view.tint * kDimmed;
  } else if (m_pressed && m_sinks) {
    // Scaling alone would pull the button towards its origin: a centre at 100 would land on 95,
    // and this shift of 5 puts it back.
    const Vec2 towardsCenter = view.rect.Center() * (1 - kPressedScale);
    view.toWorld = view.toWorld * Transform::Of(towardsCenter, {kPressedScale, kPressedScale}, 0);
    view.tint = view.tint * kDimmed;
  }
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!m_interactable) return;
  if (const auto operation = m_onClick.Resolve(GetNode())) operation();
  Clicked.Emit();
}

void Toggle::Bind(Fields& field) {
  Button::Bind(field);
  field("mark", m_mark);
  field("isOn", m_isOn);
}

void Toggle::OnCreated() {
  m_mark->SetActive(m_isOn);
  Clicked.Connect(this, [this] { SetOn(!m_isOn); });
}

void Toggle::SetOn(bool on) {
  // Setting the same state again emits nothing.
  if (std::exchange(m_isOn, on) == on) return;
  m_mark->SetActive(on);
  Changed.Emit(on);
}

}  // namespace Lumenfall
