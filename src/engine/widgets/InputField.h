#pragma once

#include <string>

#include "engine/input/PointerRouter.h"

namespace Lumenfall {

class Text;

// One line of typing. A tap gives it the keyboard.
class InputField : public Behaviour, public ClickHandler, public KeyboardHandler {
 public:
  void Bind(Fields& field) override;
  void Update() override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void OnTyped(std::string_view text) override;
  void OnBackspace() override;

  const std::string& GetText() const { return m_value; }
  void SetText(std::string text) { m_value = std::move(text); }

 private:
  Handle<Text> m_label;
  std::string m_value;
};

}  // namespace Lumenfall
