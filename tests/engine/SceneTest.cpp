/*
 * Drives a scene through time and checks what its nodes and behaviours go through: lifecycle
 * calls, cloning, placement, routines, timers, tweens, sleep and messages. The Scene fixture is a
 * test and a TestEngine in one, so each test has its own engine and clock. A test sets up nodes,
 * moves time with Frames, Advance or engine.Step, and then compares. Probe is the behaviour under
 * observation; it writes its lifecycle calls to the global g_calls, which the fixture empties
 * first.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "support/TestEngine.h"

namespace Lumenfall {
namespace {

using ::testing::ElementsAre;

// Kept outside the probes so that calls on several nodes form one sequence, and "destroyed" can be
// read after its probe is gone.
std::vector<std::string> g_calls;

struct Probe : Behaviour {
  void Bind(Fields& field) override {
    field.Optional("other", other);
    field("number", number);
  }
  void Note(const char* call) const { g_calls.push_back(GetNode().Name() + " " + call); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    // The call is noted first, so it is on record even if the function destroys this node. Calling
    // an empty std::function would throw.
    if (onUpdate) onUpdate();
  }
  // Counted and not noted, since extra entries would break the exact sequences expected of
  // g_calls.
  void FixedUpdate() override { ++fixedSteps; }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnApplicationFocus(bool focus) override { focusChanges.emplace_back(focus, Now()); }
  void OnMessage(std::string_view method, std::string_view text) override {
    message = fmt::format("{} {}", method, text);
  }

  Handle<Node> other;
  int number = 0;
  int fixedSteps = 0;
  std::string message;
  std::function<void()> onUpdate;
  std::vector<std::pair<bool, DateTime>> focusChanges;
};
LUMENFALL_BEHAVIOUR(Probe);

struct Scene : ::testing::Test, TestEngine {
  Scene() { g_calls.clear(); }
  // The default parent is looked up at each call, so it is the root of the running test's engine.
  static Probe& Add(const char* name, Node& parent = SceneRoot()) { return parent.AddChild(name).Add<Probe>(); }
};

TEST_F(Scene, ABehaviourIsCalledInOrderAndOnlyWhileShown) {
  Node& parent = SceneRoot().AddChild("parent");
  Add("a", parent);
  Frames();
  parent.SetActive(false);
  Frames();
  parent.SetActive(true);
  Frames();
  parent.Destroy();
  Frames();
  // Showing the node again brings "enabled" and "update" but no second "created" or "start".
  // Destroying a shown node disables it first.
  EXPECT_THAT(g_calls, ElementsAre("a created", "a enabled", "a start", "a update", "a disabled", "a enabled",
                                   "a update", "a disabled", "a destroyed"));
}

TEST_F(Scene, DestroyingInTheMiddleOfAFrameIsSafe) {
  const Handle<Probe> first = &Add("a");
  const Handle<Probe> second = &Add("b");
  // The first probe removes the second before its turn in the frame, then removes itself while a
  // function it holds is still running.
  first->onUpdate = [&] {
    second->GetNode().Destroy();
    first->GetNode().Destroy();
  };
  Frames(2);
  EXPECT_THAT(g_calls, ::testing::Not(::testing::Contains("b update")));
  EXPECT_FALSE(first || second);
  // Using a handle whose target is gone throws instead of following a dangling pointer.
  EXPECT_THROW(first->Start(), std::logic_error);
}

TEST_F(Scene, ACopyRefersToItsOwnPartsAndSharesOutsideOnes) {
  Probe& outer = Add("outer");
  Probe& inner = Add("inner", outer.GetNode());
  Node& outside = SceneRoot().AddChild("outside");
  // One reference points into the tree that is copied, the other out of it.
  outer.other = &inner.GetNode();
  inner.other = &outside;
  inner.number = 7;

  Node& copy = outer.GetNode().Clone(SceneRoot());
  EXPECT_EQ(copy.Require<Probe>().other, &copy.Child(0));
  EXPECT_EQ(copy.Child(0).Require<Probe>().other, &outside);
  EXPECT_EQ(copy.Child(0).Require<Probe>().number, 7);
}

TEST_F(Scene, AnchorsPivotScaleAndRotationPlaceANode) {
  Node& parent = SceneRoot().AddChild("parent");
  parent.SetAnchors({0, 1}, {1, 1});
  parent.SetPivot({0.5f, 1});
  parent.SetSizeDelta({-50, 100});
  // The anchors span the top edge of a 750 by 1334 screen centred on the origin. The width is 750
  // - 50 = 700, and the pivot at the top middle puts the 100 of height below y = 667.
  EXPECT_EQ(parent.WorldRect().min, (Vec2{-350, 567}));
  EXPECT_EQ(parent.WorldRect().max, (Vec2{350, 667}));

  Node& child = parent.AddChild("child");
  child.SetLocalPosition({10, 0});
  parent.SetScale(2);
  parent.SetRotation(90);
  // Scaling by 2 makes (10, 0) into (20, 0), and a quarter turn makes that (0, 20). Added to the
  // parent's pivot at (0, 667) this gives (0, 687), give or take rounding.
  EXPECT_LT((child.WorldPosition() - Vec2{0, 687}).Length(), 0.01f);
}

// The routine keeps this pointer across its waits, so the vector must outlive it.
Routine Inner(std::vector<int>* steps) {
  steps->push_back(2);
  co_await WaitSeconds(1);
  steps->push_back(3);
}

Routine Outer(std::vector<int>* steps) {
  steps->push_back(1);
  co_await Inner(steps);
  co_await NextFrame();
  steps->push_back(4);
}

TEST_F(Scene, ARoutineReadsTopToBottomAndStopsWhenHidden) {
  std::vector<int> steps, cutShort;
  Add("a").StartRoutine(Outer(&steps));
  Probe& hidden = Add("b");
  hidden.StartRoutine(Outer(&cutShort));
  // One frame short of the second that Inner waits. The next frame adds 3, and NextFrame holds 4
  // back for one more.
  Frames(59);
  EXPECT_THAT(steps, ElementsAre(1, 2));
  // Hiding ends the routine for good, even though the node is shown again before a frame passes.
  hidden.SetActive(false);
  hidden.SetActive(true);
  Frames();
  EXPECT_THAT(steps, ElementsAre(1, 2, 3));
  Frames();
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(cutShort, ElementsAre(1, 2));
}

TEST_F(Scene, CallsAndFixedStepsKeepTimeAndEndWithTheirOwner) {
  Probe& probe = Add("a");
  int ticks = 0;
  probe.InvokeRepeating(1, 1, [&] { ++ticks; });
  // Stopped before its five seconds are up; if it ran, it would fail the test.
  probe.Invoke(5, [] { FAIL(); }).Stop();
  Advance(100);
  EXPECT_EQ(ticks, 100);
  // Fifty fixed steps a second.
  EXPECT_EQ(probe.fixedSteps, 5000);
  probe.GetNode().Destroy();
  Advance(2);
  EXPECT_EQ(ticks, 100);
}

TEST_F(Scene, TheGameSpeedScalesEveryClockButOnlyAboveZero) {
  Probe& probe = Add("a");
  int ticks = 0;
  probe.InvokeRepeating(1, 1, [&] { ++ticks; });
  EXPECT_EQ(engine.GameSpeed(), 1);
  Advance(10);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(probe.fixedSteps, 500);

  engine.SetGameSpeed(2);
  Advance(10);
  // Ten seconds at double speed count as twenty: 10 + 20 ticks and 500 + 1000 fixed steps.
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(probe.fixedSteps, 1500);
  EXPECT_FLOAT_EQ(DeltaTime(), 2 * TestEngine::kFrame);
  EXPECT_NEAR(GameTime(), 30, 0.01);
  engine.Step(1);
  // The long step is cut to the longest frame first and scaled afterwards.
  EXPECT_EQ(DeltaTime(), 2 * Engine::kLongestFrame);

  for (const float refused : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
    EXPECT_THROW(engine.SetGameSpeed(refused), std::invalid_argument) << refused;
  }
  EXPECT_EQ(engine.GameSpeed(), 2);
}

TEST_F(Scene, TweensLoopAddUpAndFollowOneAnother) {
  Probe& probe = Add("a");
  Node& node = probe.GetNode();
  int completed = 0;
  // Scales from 1 to 3 and back in one second, so at 0.75 it is halfway back, at 2. The first move
  // runs from 1 to 1.5 and the second from 1.1 to 1.3; they overlap, and their offsets add up to
  // (10, 4).
  const Tween pulse = Tweens::Scale(probe, node, 3, 0.5f).Easing(Ease::Linear).Loops(2, Loop::Yoyo);
  Tweens::MoveBy(probe, node, {10, 0}, 0.5f).After(pulse).OnComplete([&] { ++completed; });
  Tweens::MoveBy(probe, node, {0, 4}, 0.2f).Delay(1.1f);
  Advance(0.75f);
  EXPECT_NEAR(node.Scale().x, 2, 0.01f);
  EXPECT_EQ(node.Position(), Vec2{});
  Advance(1);
  EXPECT_EQ(node.Scale().x, 1);
  EXPECT_LT((node.Position() - Vec2{10, 4}).Length(), 0.001f);
  EXPECT_EQ(completed, 1);

  Node& target = SceneRoot().AddChild("target");
  // The owner stays alive here; losing the target alone has to end the tween.
  const Tween spin = Tweens::Spin(probe, target, 1);
  target.Destroy();
  Frames(2);
  EXPECT_FALSE(spin.Running());
}

TEST_F(Scene, SleepIsTimeAwayAndNotTimePlayed) {
  Probe& probe = Add("a");
  Frames();
  const DateTime fellAsleep = Now();
  const double played = GameTime();
  // The wall clock and the step both jump by an hour, which counts as sleep: focus is lost at the
  // old time and regained at the new one. The step of two seconds below is no sleep, just a frame
  // cut to the longest length.
  clock.Advance(3600);
  engine.Step(3600);
  EXPECT_THAT(probe.focusChanges, ElementsAre(std::pair(false, fellAsleep), std::pair(true, clock.Now())));
  EXPECT_EQ(GameTime(), played);
  engine.Step(2);
  EXPECT_EQ(DeltaTime(), Engine::kLongestFrame);
}

TEST_F(Scene, AReplyReachesTheNamedNodeOnTheNextFrame) {
  Probe& probe = Add("Platform");
  bridge.Send({"Platform", "OnDone", "1#2"});
  EXPECT_EQ(probe.message, "");
  Frames();
  EXPECT_EQ(probe.message, "OnDone 1#2");
}

}  // namespace
}  // namespace Lumenfall
