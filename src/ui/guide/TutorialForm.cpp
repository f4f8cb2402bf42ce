/*
 * Moves the hand, the speech and the painting of a guide popup. The steps change only m_paintingY;
 * LateUpdate puts the painting back at that height, then shifts it onto the screen and off the
 * open holes. A shift is thus worked out afresh and never builds up from frame to frame. Pulse and
 * Glide loop the hand and write the room it needs into HandReach of the holes tied to that finger.
 */
#include "ui/guide/TutorialForm.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/analytics/StatUtil.h"
#include "ui/guide/GuideHole.h"

namespace Lumenfall {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kGlideSeconds = 1;
// Between the painting and a hole that it steps around.
constexpr float kClearance = 24;

// With a node named Hand under the finger, only that node is animated and the finger itself keeps
// its place; without one the whole finger moves. An unset finger gives null, on which Pulse and
// Glide do nothing.
Node* HandOf(const Handle<Node>& finger) {
  if (!finger) return nullptr;
  Node* hand = finger->Find("Hand");
  return hand ? hand : finger.Get();
}

}  // namespace

void TutorialForm::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field.Optional("finger", finger);
  field.Optional("finger1", finger1);
  field.Optional("finger2", finger2);
  field.Optional("finger3", finger3);
  field.Optional("details", details);
  field.Optional("Painting", Painting);
  field.Optional("tips", tips);
  field.Optional("topMask", topMask);
  field.Optional("mask", mask);
  field.Optional("mask1", mask1);
  field.Optional("mask2", mask2);
  field.Optional("mask3", mask3);
}

void TutorialForm::OnInit(const std::any& userData) {
  UGuiForm::OnInit(userData);
  // The template's own height is the base that MovePainting adds to, so it has to be read before
  // KeepPaintingClear first writes the node's height.
  if (Painting) m_paintingY = Painting->LocalPosition().y;
}

// The order is mask to mask3, and NoteWhereItPoints relies on it by taking the front one. The
// pointers are borrowed from the nodes, so use them at once and don't store them.
std::vector<const GuideHole*> TutorialForm::OpenHoles() const {
  std::vector<const GuideHole*> holes;
  for (const Handle<Node>& layer : {mask, mask1, mask2, mask3}) {
    if (!layer || !layer->ActiveInHierarchy()) continue;
    const GuideHole* hole = layer->Get<GuideHole>();
    if (hole && hole->Blocking()) holes.push_back(hole);
  }
  return holes;
}

// The holes that this finger points at keep the speech off all the room that its hand takes.
void TutorialForm::KeepClearOf(const Handle<Node>& fingerNode, float reach) {
  // Hidden layers are included, unlike in OpenHoles, so a hole shown later already has its reach.
  // A second call for the same finger replaces the first value.
  for (const Handle<Node>& layer : {mask, mask1, mask2, mask3}) {
    GuideHole* hole = layer ? layer->Get<GuideHole>() : nullptr;
    if (hole && hole->FingerNode() == fingerNode.Get()) hole->HandReach = reach;
  }
}

void TutorialForm::Pulse(const Handle<Node>& fingerNode) {
  Node* hand = HandOf(fingerNode);
  if (!hand) return;
  // The height that a full pulse adds: a hand 100 high needs (1.2 - 1) * 100 = 20.
  KeepClearOf(fingerNode, (kPulseScale - 1) * hand->Size().y);
  // The loop has no end of its own, and the hand can go before the form does, so the callback
  // holds a handle and tests it at each step.
  Tweens::Value(*this, 1, kPulseScale, kPulseSeconds,
                [hand = Handle<Node>(hand)](float scale) {
                  if (hand) hand->SetScale(scale);
                })
      .Easing(Ease::Linear)
      .Loops(kForever);
}

void TutorialForm::Glide(const Handle<Node>& fingerNode, float distance) {
  Node* hand = HandOf(fingerNode);
  if (!hand) return;
  KeepClearOf(fingerNode, distance);
  // The local height is set outright, from -distance to 0, so the hand must rest at 0 under its
  // parent. With 450 it starts 450 below and rises.
  Tweens::Value(*this, -distance, 0, kGlideSeconds,
                [hand = Handle<Node>(hand)](float y) {
                  if (hand) hand->SetLocalY(y);
                })
      .Easing(Ease::Linear)
      .Loops(kForever);
}

void TutorialForm::Speak(std::string_view key) {
  if (details) details->SetText(Translate(key));
}

// Only the wanted offset changes; the node follows in the next LateUpdate. Calls add up.
void TutorialForm::MovePainting(float dy) { m_paintingY += dy; }

void TutorialForm::Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void TutorialForm::Stat(std::string_view event) { StatUtil::onEvent(event); }

void TutorialForm::LateUpdate() {
  UGuiForm::LateUpdate();
  KeepPaintingClear();
  NoteWhereItPoints();
}

// A verbose log says where a tap is wanted, in world units, whenever that place moves: a check that plays the real
// window follows it.
void TutorialForm::NoteWhereItPoints() {
  const std::vector<const GuideHole*> holes = OpenHoles();
  const Rect hole = holes.empty() ? Rect{} : holes.front()->Hole();
  if (hole.Empty()) return;
  const Vec2 middle = hole.Center();
  // Measured from the last place logged, not from the last frame, so a slow drift is still noted
  // once it adds up to a whole unit on either axis.
  if (std::abs(middle.x - m_pointedAt.x) < 1 && std::abs(middle.y - m_pointedAt.y) < 1) return;
  m_pointedAt = middle;
  const Vec2 screen = SceneRoot().Size();
  Log::Info("Guide {} points at {:.0f} {:.0f} of {:.0f} {:.0f}", GetNode().Name(), middle.x, middle.y, screen.x,
            screen.y);
}

// The painting stays on screen, and a hole or finger that it would cover pushes it to whichever side has room.
void TutorialForm::KeepPaintingClear() {
  if (!Painting) return;
  Painting->SetLocalY(m_paintingY);
  if (!Painting->ActiveInHierarchy()) return;
  const Rect screen = SceneRoot().WorldRect();
  const auto fitOnScreen = [&] {
    // World distances are added to a local height here and below, which holds while the painting's
    // parents are not scaled.
    const Rect rect = Painting->WorldRect();
    if (rect.max.y > screen.max.y) Painting->SetLocalY(Painting->LocalPosition().y - (rect.max.y - screen.max.y));
    if (rect.min.y < screen.min.y) Painting->SetLocalY(Painting->LocalPosition().y + (screen.min.y - rect.min.y));
  };
  fitOnScreen();
  for (const GuideHole* hole : OpenHoles()) {
    const Rect area = hole->HoleAndFinger();
    // Measured again for each hole, since the one before may have moved the painting.
    const Rect rect = Painting->WorldRect();
    if (area.Empty() || rect.Intersection(area).Empty()) continue;
    const float height = rect.Size().y;
    // For an area from 300 to 500 and a painting 200 high, a screen top of 800 leaves room (500 +
    // 24 + 200 = 724), so the painting's bottom goes to 524. With a top of 700 it doesn't fit, and
    // the painting's top goes to 300 - 24 = 276.
    const bool roomAbove = area.max.y + kClearance + height <= screen.max.y;
    const float shift = roomAbove ? area.max.y + kClearance - rect.min.y : area.min.y - kClearance - rect.max.y;
    Painting->SetLocalY(Painting->LocalPosition().y + shift);
  }
}

}  // namespace Lumenfall
