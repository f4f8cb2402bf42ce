#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/time/Task.h"

namespace Lumenfall {

class CanvasGroup;
class Graphic;
class Node;

enum class Ease { Linear, OutQuad, InOutSine, OutBack };
enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

float Eased(Ease ease, float fraction);

// A change over time, eased with OutQuad unless told otherwise. It reads its starting value when it begins to move,
// goes on while its owner is hidden, and ends with its owner or its target.
//
//   Tweens::Scale(*this, *icon, 1.3f, 0.2f).Loops(2, Loop::Yoyo).OnComplete([this] { Close(); });
class Tween : public Task {
 public:
  using Task::Task;

  Tween& Easing(Ease ease);
  Tween& Delay(float seconds);
  // `count` is the number of passes; a yoyo's way back is a pass of its own.
  Tween& Loops(int count, Loop loop = Loop::Restart);
  // Makes a sequence: this one waits until the other is over.
  Tween& After(Task other);
  // Not called for a tween that was stopped.
  Tween& OnComplete(std::function<void()> callback);
};

namespace Tweens {

// Calls `apply` every frame with a value on its way from `from` to `to`.
Tween Value(const Behaviour& owner, float from, float to, float seconds, std::function<void(float)> apply);

// To an anchored position.
Tween Move(const Behaviour& owner, Node& node, Vec2 to, float seconds);
// Relative, so that overlapping moves add up.
Tween MoveBy(const Behaviour& owner, Node& node, Vec2 offset, float seconds);
Tween Scale(const Behaviour& owner, Node& node, float to, float seconds);
// Endless and even, one clockwise turn in `seconds`.
Tween Spin(const Behaviour& owner, Node& node, float seconds);
Tween Fade(const Behaviour& owner, Graphic& graphic, float alpha, float seconds);
Tween Fade(const Behaviour& owner, CanvasGroup& group, float alpha, float seconds);

}  // namespace Tweens
}  // namespace Lumenfall
