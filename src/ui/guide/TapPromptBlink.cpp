/*
 * Start runs one endless linear fade; a call without a line leaves the flag unset, so a later call
 * can still begin it.
 */
#include "ui/guide/TapPromptBlink.h"

#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

void TapPromptBlink::Start(const Behaviour& owner, Text* line) {
  if (m_started || !line) return;
  m_started = true;
  Tweens::Fade(owner, *line, 0, kBlinkSeconds).Easing(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

}  // namespace Lumenfall
