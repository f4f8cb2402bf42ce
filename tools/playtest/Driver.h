#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace Lumenfall {

class SdlWindow;

// The game did not do, or did not allow, what was expected of it.
struct PlaytestFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Works the running engine as a player would: through the pointer and real hit testing, on a manual clock.
//
// A path is names separated by '/', each anywhere under the one before; "BagSlot[3]" is the fourth of that name.
// Only nodes that are shown count, and none on a page that is folded away.
class Driver {
 public:
  explicit Driver(ManualClock& clock);
  virtual ~Driver();

  void Frames(int count = 1);
  void Advance(float seconds);
  // Fails, saying `what`, when it has not come about in time.
  void WaitUntil(const std::function<bool()>& done, std::string_view what, float seconds = 10);
  void WaitFor(std::string_view path, float seconds = 10);

  // In the tree's order.
  std::vector<Node*> FindAll(std::string_view path) const;
  Node& Find(std::string_view path) const;
  bool Shows(std::string_view path) const { return !FindAll(path).empty(); }
  // The first text on or under the node.
  std::string TextOf(std::string_view path) const;

  // Whether the node's middle is on screen with nothing foreign over it.
  bool CanReach(const Node& node) const;
  // Each fails on a node that it cannot reach, and lets a few frames pass afterwards.
  void Tap(const Node& node);
  void Tap(std::string_view path) { Tap(Find(path)); }
  void Drag(const Node& from, const Node& to);
  void Drag(std::string_view from, std::string_view to) { Drag(Find(from), Find(to)); }
  // Turns the wheel over the scroll views that hold the node until it is in view.
  void ScrollTo(const Node& node);
  void ScrollTo(std::string_view path) { ScrollTo(Find(path)); }

  // In world coordinates, whatever lies there.
  void TapAt(Vec2 point);
  void DragBetween(Vec2 from, Vec2 to);
  // Presses and moves there, and leaves the release to the caller.
  void PressAndMove(Vec2 from, Vec2 to);

  // The texts on screen that do not fit their place, each with its path.
  std::vector<std::string> OverflowingTexts() const;
  void Screenshot(const std::string& file);

  float FrameSeconds = 1.0f / 60;

 protected:
  virtual void AfterFrame() {}

 private:
  Vec2 Reach(const Node& node) const;

  ManualClock& m_clock;
  std::unique_ptr<SdlWindow> m_camera;
};

}  // namespace Lumenfall
