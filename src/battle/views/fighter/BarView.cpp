/*
 * Shows a value against its maximum. Each setter redraws the slider and the text at once, while
 * the fill moves only through SetFillHp, which jumps, or DamageFillHp, which glides. Both read the
 * current value, so SetCurrent has to come first.
 */
#include "battle/views/fighter/BarView.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BarView);

void BarView::Bind(Fields& field) {
  field("slider", slider);
  field("barText", text);
  field.Optional("fill", fill);
  field.Optional("shield", shield);
}

void BarView::SetMax(float value) {
  // The shield's share is not redrawn here, so the maximum must be set before the shield.
  max = std::trunc(value);
  Redraw();
}

void BarView::SetCurrent(float value) {
  current = std::trunc(value);
  Redraw();
}

void BarView::SetShieldValue(float value) {
  shieldValue = std::max(std::trunc(value), 0.0f);
  if (shield) shield->SetFillAmount(Share(shieldValue));
}

void BarView::Redraw() {
  slider->SetValue(Share(current));
  text->SetText(fmt::format("{}/{}", Truncate(current), Truncate(max)));
}

void BarView::SetFillHp() {
  fillTween.Stop();
  fill->SetFillAmount(Share(current));
}

void BarView::DamageFillHp() {
  constexpr float kSeconds = 0.3f;
  // A new blow takes over from wherever the fill stands, without two tweens writing to it.
  fillTween.Stop();
  fillTween = Tweens::Value(*this, fill->FillAmount(), Share(current), kSeconds,
                            [this](float amount) { fill->SetFillAmount(amount); });
}

}  // namespace Lumenfall
