#include "playtest/GuidePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideHole.h"
#include "ui/guide/GuideStage.h"
#include "ui/guide/TutorialForm.h"

namespace Lumenfall {
namespace {

struct Step {
  const char* popup;
  // The stage while it shows.
  int stage;
  // Taps where it points before it moves on.
  int taps;
};

// The new-player guide, in the order a new player meets it.
constexpr Step kNewPlayerGuide[] = {
    {"TutorialUIForm", GuideStage::kRecruit, 3},
    {"RecruitTutorialUIForm", GuideStage::kRecruit, 1},
    {"Tutorial1UIForm", GuideStage::kRecruit, 1},
    {"Tutorial2UIForm", GuideStage::kFreeBox, 1},
    {"Tutorial3UIForm", GuideStage::kTapPiece, 1},
    {"Tutorial4UIForm", GuideStage::kChooseHero, 2},
    {"SelectForceTutorialUIForm", GuideStage::kChooseHero, 1},
    {"RecruitTutorialUIForm", GuideStage::kChooseHero, 1},
    {"Tutorial5UIForm", GuideStage::kFirstFight, 1},
};

// How far beside the hole a tap is tried, and how near the fingertip must come.
constexpr float kBeside = 30;
constexpr float kTipSlack = 20;
// Longer than one round of the hand's pulse or glide.
constexpr float kHandRound = 1.1f;
constexpr float kLongestFight = 120;
constexpr float kLongestGrowth = 1800;

const Node* FingerOf(const TutorialForm& guide, const Rect& hole) {
  for (const char* name : {"finger", "finger1", "finger2", "finger3"}) {
    const Node* finger = guide.GetNode().FindActive(name);
    const float x = finger ? finger->WorldPosition().x : 0;
    if (finger && finger->Scale().x > 0 && x > hole.min.x && x < hole.max.x) return finger;
  }
  return nullptr;
}

// The hand's picture has its fingertip at the top.
float TipOf(const Node& finger) {
  const Node* hand = finger.Find("Hand");
  const Rect drawn = (hand ? *hand : finger).WorldRect();
  return std::abs(finger.Rotation()) < 90 ? drawn.max.y : drawn.min.y;
}

Rect HandOf(const Node& finger) {
  const Node* hand = finger.Find("Hand");
  return (hand ? *hand : finger).WorldRect();
}

// The control that reads on, when the guide only speaks.
Node& ReadOn(const TutorialForm& guide) {
  for (Button* button : guide.GetNode().GetAllInChildren<Button>()) {
    if (button->GetNode().ActiveInHierarchy()) return button->GetNode();
  }
  throw PlaytestFailure(guide.GetNode().Name() + " shows no hole and no way on.");
}

}  // namespace

TutorialForm* GuidePlayer::OpenGuide() const {
  TutorialForm* top = nullptr;
  for (TutorialForm* form : SceneRoot().GetAllInChildren<TutorialForm>()) {
    if (form->GetNode().ActiveInHierarchy() && (!top || form->Depth() >= top->Depth())) top = form;
  }
  return top;
}

bool GuidePlayer::Shows(const std::string& popup) const {
  const TutorialForm* guide = OpenGuide();
  return guide && guide->GetNode().Name() == popup;
}

void GuidePlayer::WaitForGuide(const std::string& popup, float seconds) {
  m_player.WaitUntil([&] { return Shows(popup); }, popup, seconds);
}

Node* GuidePlayer::PointedAt() const {
  const TutorialForm* guide = OpenGuide();
  if (!guide) return nullptr;
  for (const GuideHole* hole : guide->OpenHoles()) {
    if (Node* target = hole->FindTarget()) return target;
  }
  return nullptr;
}

void GuidePlayer::TapWhereGuidePoints() {
  TutorialForm* guide = OpenGuide();
  if (!guide) throw PlaytestFailure("No guide is open.");
  m_player.Frames(2);
  const std::string name = guide->GetNode().Name();
  const std::vector<const GuideHole*> holes = guide->OpenHoles();
  if (holes.empty()) {
    if (BeforeTap) BeforeTap(name, ++m_taps);
    m_player.Tap(ReadOn(*guide));
    return;
  }
  const GuideHole& hole = *holes.front();
  Node* target = hole.FindTarget();
  if (!target) throw PlaytestFailure(name + " points at nothing: " + hole.TargetPath());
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
  CheckHonest(*guide, hole, *target);
  if (BeforeTap) BeforeTap(name, ++m_taps);
  m_player.Tap(*target);
}

// The hole lies on the control, only the hole lets a tap through, the finger points at it and the speech leaves it
// clear.
void GuidePlayer::CheckHonest(const TutorialForm& guide, const GuideHole& hole, const Node& target) {
  const std::string where = guide.GetNode().Name() + " over " + target.Path();
  const auto fault = [&](std::string_view what) { Faults.push_back(fmt::format("{}: {}", where, what)); };
  const Rect control = target.WorldRect();
  const Rect area = hole.GetNode().WorldRect();
  if (!area.Contains(control.min) || !area.Contains(control.max) || area.Size().x > control.Size().x + 2 * kBeside) {
    fault("the hole is not on the control");
  }
  const Rect screen = SceneRoot().WorldRect();
  const PointerRouter& pointer = Engine::Current().Pointer();
  for (const Vec2 beside : {Vec2{area.Center().x, area.max.y + kBeside}, Vec2{area.Center().x, area.min.y - kBeside},
                            Vec2{area.min.x - kBeside, area.Center().y}, Vec2{area.max.x + kBeside, area.Center().y}}) {
    if (!screen.Contains(beside)) continue;
    const Node* hit = pointer.HitTest(beside);
    if (!hit || !hit->IsWithin(guide.GetNode())) fault("a tap beside the hole goes through");
  }
  const Node* painting = guide.GetNode().FindActive("Painting");
  if (painting && !painting->WorldRect().Intersection(area).Empty()) fault("the speech covers it");
  const Node* finger = FingerOf(guide, area);
  if (!finger) {
    fault("no finger points at it");
    return;
  }
  // Over one round of its pulse or glide the fingertip touches the edge of what it points at, the hole or the part of
  // the control that the speech names, and the speech never hides the hand.
  const Handle<Node> watched(const_cast<Node*>(finger));
  float nearest = std::numeric_limits<float>::max();
  bool covered = false;
  for (float waited = 0; waited < kHandRound && watched; waited += m_player.FrameSeconds) {
    const float tip = TipOf(*finger);
    const Rect pointed = hole.PointedAt(target, area);
    nearest = std::min({nearest, std::abs(tip - pointed.min.y), std::abs(tip - pointed.max.y)});
    if (painting && painting->ActiveInHierarchy() && !painting->WorldRect().Intersection(HandOf(*finger)).Empty()) {
      covered = true;
    }
    m_player.Frames();
  }
  if (nearest > kTipSlack) fault(fmt::format("the fingertip comes no nearer than {:.0f} to its edge", nearest));
  if (covered) fault("the speech covers the hand");
}

void GuidePlayer::Follow(const std::string& popup, int stage, int taps) {
  WaitForGuide(popup);
  if (GuideStage::Current() != stage) {
    Faults.push_back(fmt::format("{} shows at stage {}, not {}", popup, GuideStage::Current(), stage));
  }
  m_taps = 0;
  for (int tap = 0; tap < taps; ++tap) {
    TapWhereGuidePoints();
    if (popup == "Tutorial2UIForm") CloseTheReward();
  }
  m_player.WaitUntil([&] { return !Shows(popup); }, popup + " to go");
}

// The reward of the first box: the guide steps aside while it is up, and afterwards points at the heroes tab.
void GuidePlayer::CloseTheReward() {
  m_player.WaitFor("AwardUIForm");
  if (PointedAt()) Faults.push_back("Tutorial2UIForm points somewhere while the reward is up");
  m_player.Advance(1);
  m_player.Tap("AwardUIForm/Close");
  m_player.WaitUntil([&] { return PointedAt() != nullptr; }, "the guide to point at the heroes tab");
  TapWhereGuidePoints();
}

void GuidePlayer::TapTab(const std::string& tab) {
  m_player.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
  m_player.Tap(tab + "Tab/m_btnSelect");
}

void GuidePlayer::PlayToAutoFight() {
  for (const Step& step : kNewPlayerGuide) Follow(step.popup, step.stage, step.taps);
  // The first fight runs to its end on its own.
  WaitForGuide("Tutorial6UIForm", kLongestFight);
  m_taps = 0;
  TapWhereGuidePoints();
  m_player.WaitUntil([&] { return PointedAt() && PointedAt()->IsWithin(m_player.Find("ShopTab")); },
                     "the guide to point at the shop tab");
  TapWhereGuidePoints();
  Follow("Tutorial7UIForm", GuideStage::kMoreBoxes, 1);
  // Its speech sends the player back to the battle page.
  TapTab("Battle");
  Follow("Tutorial8UIForm", GuideStage::kAutoFight, 1);
}

void GuidePlayer::FightUntilLevel(int level) {
  const int hero = GameEntry::Character->GetCharacterIdList().front();
  m_player.WaitUntil(
      [&] {
        m_player.Advance(1);
        return GameEntry::Character->Get(hero)->level >= level;
      },
      fmt::format("the first hero to reach level {}", level), kLongestGrowth);
}

void GuidePlayer::PlayTalentGuides() {
  FightUntilLevel(2);
  TapTab("Heroes");
  Follow("TalentTutorial", GuideStage::kAutoFight, 1);
  // The point, then the read-on tap once it is spent.
  Follow("TalentTutorial1", GuideStage::kAutoFight, 2);
  m_player.Tap("DowerUIForm/Close");

  FightUntilLevel(3);
  TapTab("Battle");
  TapTab("Heroes");
  Follow("TalentTutorial", GuideStage::kAutoFight, 1);
  Follow("TalentTutorial1", GuideStage::kAutoFight, 1);
}

}  // namespace Lumenfall
