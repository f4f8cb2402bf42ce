#include "ui/guide/TutorialFirstOpenUIForm.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Task.h"
#include "engine/widgets/Text.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(TutorialFirstOpenUIForm);
LUMENFALL_BEHAVIOUR(GuideUIForm);

namespace {

constexpr float kHandSpeed = 5;
constexpr float kHandSmallest = 0.8f;

}  // namespace

void TutorialFirstOpenUIForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("desc", desc);
  field("text_click", text_click);
}

void TutorialFirstOpenUIForm::OnOpen(const std::any& userData) {
  UGuiForm::OnOpen(userData);
  desc->SetText(UserDataAs<std::string>(userData).value_or(""));
  Engine::Current().Pointer().Released.Connect(WhileOpen(), [this] { Close(); });
}

void TutorialFirstOpenUIForm::OnResume() {
  UGuiForm::OnResume();
  m_blink.Start(*this, text_click);
}

void GuideUIForm::Bind(Fields& field) {
  field("m_goMaskMain", m_goMaskMain);
  field("m_goMessage", m_goMessage);
  field("m_goHand", m_goHand);
}

void GuideUIForm::Update() {
  if (!m_goHand) return;
  const double wave = (std::sin(GameTime() * kHandSpeed) + 1) / 2;
  m_goHand->SetScale(kHandSmallest + (1 - kHandSmallest) * static_cast<float>(wave));
}

}  // namespace Lumenfall
