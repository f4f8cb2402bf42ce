/*
 * Update rescales the hand from the game time alone, so no phase is stored between frames, and a
 * form without a hand is left alone.
 */
#include "ui/guide/GuideUIForm.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Task.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(GuideUIForm);

void GuideUIForm::Bind(Fields& field) {
  field("m_goMaskMain", m_goMaskMain);
  field("m_goMessage", m_goMessage);
  field("m_goHand", m_goHand);
}

void GuideUIForm::Update() {
  constexpr float kHandSpeed = 5;
  constexpr float kHandSmallest = 0.8f;
  if (!m_goHand) return;
  // Maps the sine to 0 to 1: a sine of 0 gives 0.5, a scale of 0.9.
  const double wave = (std::sin(GameTime() * kHandSpeed) + 1) / 2;
  m_goHand->SetScale(kHandSmallest + (1 - kHandSmallest) * static_cast<float>(wave));
}

}  // namespace Lumenfall
