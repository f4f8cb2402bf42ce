#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/widgets/Button.h"
#include "playtest/TestPlayer.h"
#include "ui/guide/GuideHole.h"
#include "ui/guide/TutorialForm.h"

namespace Lumenfall {

// Plays the game as a new player who does only what the guide shows: it taps the control under the guide's hole, or
// the guide's own read-on control when there is no hole, and checks on the way that the hole is honest.
class GuidePlayer {
 public:
  explicit GuidePlayer(TestPlayer& player) : m_player(player) {}

  // The topmost guide popup on screen.
  TutorialForm* OpenGuide() const {
    TutorialForm* top = nullptr;
    for (TutorialForm* form : SceneRoot().GetAllInChildren<TutorialForm>()) {
      if (form->GetNode().ActiveInHierarchy() && (!top || form->Depth() >= top->Depth())) top = form;
    }
    return top;
  }

  bool Shows(const std::string& form) const {
    const TutorialForm* guide = OpenGuide();
    return guide && guide->GetNode().Name() == form;
  }

  void WaitForGuide(const std::string& form, float seconds = 10) {
    m_player.WaitUntil([&] { return Shows(form); }, form, seconds);
  }

  // What the open guide points at now, or null when it points at nothing.
  Node* PointedAt() const {
    const TutorialForm* guide = OpenGuide();
    if (!guide) return nullptr;
    for (const GuideHole* hole : guide->OpenHoles()) {
      if (Node* target = hole->FindTarget()) return target;
    }
    return nullptr;
  }

  // One tap where the guide asks for it.
  void TapWhereGuidePoints() {
    TutorialForm* guide = OpenGuide();
    if (!guide) throw PlaytestFailure("No guide is open.");
    m_player.Frames(2);
    const std::vector<const GuideHole*> holes = guide->OpenHoles();
    if (holes.empty()) {
      m_player.Tap(ReadOn(*guide));
      return;
    }
    const GuideHole& hole = *holes.front();
    Node* target = hole.FindTarget();
    if (!target) throw PlaytestFailure(guide->GetNode().Name() + " points at nothing: " + hole.TargetPath());
    // As a person would, it lets a page finish sliding in first.
    Rect last{};
    m_player.WaitUntil(
        [&] {
          const Rect now = target->WorldRect();
          const bool still = now.min.x == last.min.x && now.min.y == last.min.y;
          last = now;
          return still && m_player.CanReach(*target);
        },
        target->Path() + " to come to rest within reach", 3);
    ExpectHonest(*guide, hole, *target);
    m_player.Tap(*target);
  }

  // The hole lies on the control, only the hole lets a tap through, the finger points at it and the painting leaves
  // it clear.
  void ExpectHonest(const TutorialForm& guide, const GuideHole& hole, const Node& target) const {
    const std::string where = guide.GetNode().Name() + " over " + target.Path();
    const Rect control = target.WorldRect();
    const Rect area = hole.GetNode().WorldRect();
    EXPECT_TRUE(area.Contains(control.min) && area.Contains(control.max)) << where;
    EXPECT_LT(area.Size().x, control.Size().x + 40) << where;

    const Rect screen = SceneRoot().WorldRect();
    const PointerRouter& pointer = Engine::Current().Pointer();
    for (const Vec2 outside : {Vec2{area.Center().x, area.max.y + 30}, Vec2{area.Center().x, area.min.y - 30},
                               Vec2{area.min.x - 30, area.Center().y}, Vec2{area.max.x + 30, area.Center().y}}) {
      if (!screen.Contains(outside)) continue;
      const Node* hit = pointer.HitTest(outside);
      EXPECT_TRUE(hit && hit->IsWithin(guide.GetNode())) << where << ": a tap beside the hole went through";
    }

    const Node* finger = FingerOf(guide, hole);
    ASSERT_NE(finger, nullptr) << where << ": no finger";
    const Vec2 tip = finger->WorldPosition();
    EXPECT_NEAR(tip.x, area.Center().x, 1) << where;
    EXPECT_TRUE(std::abs(tip.y - area.min.y) < 20 || std::abs(tip.y - area.max.y) < 20) << where;

    if (const Node* painting = guide.GetNode().FindActive("Painting")) {
      EXPECT_TRUE(painting->WorldRect().Intersection(area).Empty()) << where << ": the speech covers it";
    }
  }

 private:
  static const Node* FingerOf(const TutorialForm& guide, const GuideHole& hole) {
    for (const char* name : {"finger", "finger1", "finger2", "finger3"}) {
      const Node* finger = guide.GetNode().FindActive(name);
      if (finger && std::abs(finger->WorldPosition().x - hole.GetNode().WorldRect().Center().x) < 1) return finger;
    }
    return nullptr;
  }

  // The control that reads on, when the guide only speaks.
  static Node& ReadOn(const TutorialForm& guide) {
    for (Button* button : guide.GetNode().GetAllInChildren<Button>()) {
      if (button->GetNode().ActiveInHierarchy()) return button->GetNode();
    }
    throw PlaytestFailure(guide.GetNode().Name() + " shows no hole and no way on.");
  }

  TestPlayer& m_player;
};

}  // namespace Lumenfall
