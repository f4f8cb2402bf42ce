#include "battle/views/Floating.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {

Text& FloatText(const Text& pattern, Vec2 to, float seconds, float fadeSeconds) {
  Text& text = CloneShown(pattern, *pattern.GetNode().Parent());
  Tweens::Move(text, text.GetNode(), to, seconds).OnComplete([&text] { text.GetNode().Destroy(); });
  // Most of the fading comes late, so that a number can still be read at double speed.
  const auto fade = [&text](float time) { text.SetAlpha(1 - time * time * time); };
  Tweens::Value(text, 0, 1, fadeSeconds, fade).Easing(Ease::Linear);
  return text;
}

}  // namespace Lumenfall
