/*
 * Typed text collects in m_value, and each Update copies it to the label, with a bar behind it
 * while this field has the keyboard.
 */
#include "engine/widgets/InputField.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(InputField);

void InputField::Bind(Fields& field) {
  field("inputLabel", m_label);
  field("value", m_value);
}

void InputField::Update() {
  m_label->SetText(Engine::Current().Pointer().Keyboard() == this ? m_value + "|" : m_value);
}

void InputField::OnPointerClick(const PointerEvent&) { Engine::Current().Pointer().GiveKeyboardTo(this); }

void InputField::OnTyped(std::string_view text) { m_value += text; }

void InputField::OnBackspace() {
  size_t lastCharacter = 0;
  // Each pass notes the byte where a character starts, so the last start remains: 2 for "abc".
  // Empty text stays empty.
  for (std::string_view rest = m_value; !rest.empty(); TakeCharacter(rest))
    lastCharacter = m_value.size() - rest.size();
  m_value.resize(lastCharacter);
}

}  // namespace Lumenfall
