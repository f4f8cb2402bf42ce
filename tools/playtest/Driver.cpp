/*
 * Plays the engine through its pointer and reads back what is on screen. Waiting, tapping,
 * dragging and scrolling pass time through Frames, which moves the clock, steps the engine and
 * calls AfterFrame for each frame. Paths are resolved to visible nodes, and a node is tapped or
 * dragged by its middle after a hit test has shown that the pointer would get there. What cannot
 * be found, reached or waited for throws PlaytestFailure.
 */
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {
namespace {

// Enough for what a tap asks for to have loaded and started.
constexpr int kSettlingFrames = 3;
constexpr int kDragSteps = 6;

PointerRouter& Pointer() { return Engine::Current().Pointer(); }

void CollectNamed(const Node& under, std::string_view name, std::vector<Node*>& found) {
  for (int i = 0; i < under.ChildCount(); ++i) {
    Node& child = under.Child(i);
    // A skipped child hides its whole subtree, so nothing below a node scaled to zero is found.
    if (!child.Active() || child.Scale().x == 0 || child.Scale().y == 0) continue;
    if (child.Name() == name) found.push_back(&child);
    CollectNamed(child, name, found);
  }
}

std::vector<SeenNode> SeenNodes() {
  std::vector<SeenNode> seen;
  // The layout must be current before the nodes are collected, or changes since the last frame
  // would be judged by old rectangles.
  SceneRoot().UpdateLayout();
  CollectSeenNodes(SceneRoot(), seen);
  return seen;
}

// Empty when nothing is in the way.
std::string Obstacle(const Node& node) {
  const std::vector<SeenNode> seen = SeenNodes();
  const Vec2 middle = node.WorldRect().Center();
  const auto item = std::ranges::find(seen, &node, &SeenNode::node);
  // A node can be partly visible and still have its middle clipped away, as at the edge of a
  // scrolled list.
  if (item == seen.end() || !item->view.clip.Contains(middle)) return "is not on screen";
  const Node* hit = Pointer().HitTest(middle);
  if (!hit) return "does not catch the pointer";
  // A hit within the node is a part of it, and a hit around it is a control that holds it, such as
  // the button of a label. Anything else is in the way.
  return hit->IsWithin(node) || node.IsWithin(*hit) ? "" : "is covered by " + hit->Path();
}

}  // namespace

Driver::Driver(ManualClock& clock) : m_clock(clock) {}

// Defined here because the unique_ptr needs SdlWindow complete to delete it, and the header only
// declares it.
Driver::~Driver() = default;

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    m_clock.Advance(FrameSeconds);
    Engine::Current().Step(FrameSeconds);
    AfterFrame();
  }
}

// Rounds to whole frames: at 1/60 s, 0.5 s is 30 frames and 0.008 s is none.
void Driver::Advance(float seconds) { Frames(Truncate(std::round(seconds / FrameSeconds))); }

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, float seconds) {
  // A condition that already holds costs no frame. The limit is in game time, and frames that
  // `done` steps itself are not counted.
  for (double waited = 0; !done(); waited += FrameSeconds) {
    if (waited > seconds) throw PlaytestFailure(fmt::format("Waited {} s in vain for {}.", seconds, what));
    Frames();
  }
}

void Driver::WaitFor(std::string_view path, float seconds) {
  WaitUntil([&] { return Shows(path); }, path, seconds);
}

std::vector<Node*> Driver::FindAll(std::string_view path) const {
  std::vector<Node*> found{&SceneRoot()};
  for (const std::string_view step : Split(path, '/')) {
    const size_t bracket = step.find('[');
    // The matches of one step become the starting points of the next; the exchange empties the
    // list for refilling while the old one is walked.
    for (const Node* under : std::exchange(found, {})) CollectNamed(*under, step.substr(0, bracket), found);
    if (bracket == std::string_view::npos) continue;
    // In 'BagSlot[3]' the bracket is at 7 of 10 characters, so one character from 8 is read. The
    // index counts over all matches of the step, not per parent, and one past the end finds
    // nothing.
    const size_t index = ParseNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2)).value();
    found = index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
  }
  return found;
}

Node& Driver::Find(std::string_view path) const {
  const std::vector<Node*> found = FindAll(path);
  if (found.empty()) throw PlaytestFailure(fmt::format("Nothing shown is called {}.", path));
  return *found.front();
}

std::string Driver::TextOf(std::string_view path) const {
  const Text* text = Find(path).GetInChildren<Text>();
  if (!text) throw PlaytestFailure(fmt::format("{} shows no text.", path));
  return text->GetText();
}

bool Driver::CanReach(const Node& node) const { return Obstacle(node).empty(); }

Vec2 Driver::Reach(const Node& node) const {
  const std::string obstacle = Obstacle(node);
  if (!obstacle.empty()) throw PlaytestFailure(fmt::format("{} {}.", node.Path(), obstacle));
  return node.WorldRect().Center();
}

void Driver::Tap(const Node& node) { TapAt(Reach(node)); }

void Driver::TapAt(Vec2 point) {
  Pointer().Press(point);
  Frames();
  Pointer().Release(point);
  Frames(kSettlingFrames);
}

// Both ends are checked before the press, while nothing is being dragged yet.
void Driver::Drag(const Node& from, const Node& to) { DragBetween(Reach(from), Reach(to)); }

void Driver::PressAndMove(Vec2 from, Vec2 to) {
  Pointer().Press(from);
  for (int step = 1; step <= kDragSteps; ++step) {
    Frames();
    // The last step is 6/6, so the pointer ends exactly on the target. Without the cast the
    // integer division would give 0 until then.
    Pointer().Move(Lerp(from, to, static_cast<float>(step) / kDragSteps));
  }
  Frames();
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
  PressAndMove(from, to);
  Pointer().Release(to);
  Frames(kSettlingFrames);
}

void Driver::ScrollTo(const Node& node) {
  constexpr int kMostNotches = 400;
  constexpr float kNotch = 0.25f;
  // The search starts at the parent so that a scroll view does not find itself, which would make
  // the recursion below endless.
  const auto* scroll = node.Parent() ? node.Parent()->GetInParents<ScrollView>() : nullptr;
  if (!scroll) return;
  // Outer views go first, so that the inner one is in view when the wheel turns over it.
  ScrollTo(scroll->GetNode());
  const int axis = scroll->IsHorizontal() ? 0 : 1;
  for (int i = 0; i < kMostNotches; ++i) {
    const Rect view = scroll->GetNode().WorldRect();
    const Rect wanted = node.WorldRect();
    const bool low = wanted.min[axis] < view.min[axis] - 1;
    const bool high = wanted.max[axis] > view.max[axis] + 1;
    // Both false means that the node fits. Both true means that it is larger than the view, and no
    // scrolling would show it whole.
    if (low == high) break;
    const float before = scroll->NormalizedPosition();
    // Past the top of a vertical view the wheel turns by +0.25, past the right edge of a
    // horizontal one by -0.25.
    Pointer().Wheel(view.Center(), high == (axis == 1) ? kNotch : -kNotch);
    // The view did not move, so it is at its end and more turns would not help.
    if (scroll->NormalizedPosition() == before) break;
  }
  Frames();
}

std::vector<std::string> Driver::OverflowingTexts() const {
  std::vector<std::string> complaints;
  for (const auto& [node, view] : SeenNodes()) {
    const Text* text = node->Get<Text>();
    if (text && text->Overflows()) complaints.push_back(fmt::format("{}: \"{}\"", node->Path(), text->GetText()));
  }
  return complaints;
}

void Driver::Screenshot(const std::string& file) {
  Engine& engine = Engine::Current();
  // The window is made for the first picture and then kept, so a run without pictures opens none
  // here.
  if (!m_camera) m_camera = std::make_unique<SdlWindow>(engine.Screen());
  m_camera->SavePicture(engine, file);
  AfterFrame();
}

}  // namespace Lumenfall
