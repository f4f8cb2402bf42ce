/*
 * Keeps a hole, and optionally a finger, over the control that the Target path names. LateUpdate
 * drives it each frame: it looks the control up again, advances the missing and tap timers, sets
 * the dimming from them, then moves the node and the finger. Both timers start afresh in OnEnabled
 * and SetTarget, so a new step gets its full grace time. The lookup is never cached, so a control
 * that appears late or is replaced is picked up in the next LateUpdate.
 */
#include "ui/guide/GuideHole.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/time/Task.h"
#include "engine/widgets/Button.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(GuideHole);

namespace {

// The finger's picture points up with its tip at the middle of its top edge.
constexpr float kFingerReach = 10;

}  // namespace

void GuideHole::Bind(Fields& field) {
  field("Target", Target);
  field("Padding", Padding);
  field("FingerAt", FingerAt);
  field.Optional("Finger", Finger);
  field("m_dim", m_dim);
}

void GuideHole::OnEnabled() {
  m_missingFor = 0;
  m_sinceTap = -1;
}

void GuideHole::SetTarget(std::string target) {
  Target = std::move(target);
  m_missingFor = 0;
  m_sinceTap = -1;
}

void GuideHole::WatchTaps(Node& target) {
  // Returning early for the same node keeps a running tap timer from being reset each frame and
  // connects the handler once.
  if (m_watched.Get() == &target) return;
  // Without this, a tap on the previous control would still start the timer for the new one.
  if (auto* before = m_watched ? m_watched->Get<Button>() : nullptr) before->Clicked.Disconnect(this);
  m_watched = &target;
  m_sinceTap = -1;
  if (auto* button = target.Get<Button>()) button->Clicked.Connect(this, [this] { m_sinceTap = 0; });
}

Node* GuideHole::FindTarget() const {
  Node* found = &SceneRoot();
  size_t begin = 0;
  // With "A/B" the first pass looks for "A" and sets begin to 2; the second looks for "B" and sets
  // begin to 4, past the size of 3, which ends the loop.
  while (found && begin <= Target.size()) {
    const size_t end = std::min(Target.find('/', begin), Target.size());
    found = found->FindActive(std::string_view(Target).substr(begin, end - begin));
    begin = end + 1;
  }
  // A match inside the guide's own node is refused, so the hole cannot frame its own parts.
  if (!found || found->IsWithin(GetNode())) return nullptr;
  // A node folded to zero scale, itself or through a parent, counts as missing although it is
  // active.
  for (const Node* node = found; node; node = node->Parent()) {
    if (node->Scale().x == 0 || node->Scale().y == 0) return nullptr;
  }
  return found;
}

Rect GuideHole::Hole() const {
  const Node* target = FindTarget();
  if (!target) return {};
  const Rect rect = target->WorldRect();
  return {{rect.min.x - Padding, rect.min.y - Padding}, {rect.max.x + Padding, rect.max.y + Padding}};
}

Rect GuideHole::HoleAndFinger() const {
  const Rect hole = Hole();
  if (hole.Empty() || !Finger || !Finger->ActiveInHierarchy()) return hole;
  // The test against 0 relies on PlaceFinger writing exactly 0 or 180.
  Rect finger = Finger->WorldRect();
  // Pointing up from below, the hand reaches further down; pointing down from above, further up.
  if (Finger->Rotation() == 0) {
    finger.min.y -= HandReach;
  } else {
    finger.max.y += HandReach;
  }
  return {{std::min(hole.min.x, finger.min.x), std::min(hole.min.y, finger.min.y)},
          {std::max(hole.max.x, finger.max.x), std::max(hole.max.y, finger.max.y)}};
}

bool GuideHole::Blocking() const { return m_dim && m_dim->Active(); }

void GuideHole::LateUpdate() {
  Node* target = FindTarget();
  const Rect hole = Hole();
  m_missingFor = hole.Empty() ? m_missingFor + DeltaTime() : 0;
  if (target) WatchTaps(*target);
  if (m_sinceTap >= 0) m_sinceTap += DeltaTime();
  // The dimming lifts after 1.5 seconds without a control, or 1.5 seconds after a tap that did not
  // move the guide on. The idle value of -1 always passes the second test.
  if (m_dim) m_dim->SetActive(m_missingFor < kGraceSeconds && m_sinceTap < kGraceSeconds);
  // Folded rather than hidden, so that the popup alone says whether a finger is shown.
  if (Finger) Finger->SetScale(hole.Empty() ? 0.0f : 1.0f);
  if (hole.Empty()) return;

  Node& node = GetNode();
  const Node* parent = node.Parent();
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetPivot({0.5f, 0.5f});
  node.SetSize(hole.Size());
  node.SetLocalPosition(parent ? parent->WorldToLocal(hole.Center()) : hole.Center());
  // The early return above also guards this dereference, since a missing control gives an empty
  // hole.
  PlaceFinger(PointedAt(*target, hole));
}

Rect GuideHole::PointedAt(const Node& target, const Rect& hole) const {
  const Node* part = FingerAt.empty() ? nullptr : target.FindActive(FingerAt);
  if (!part) return hole;
  const Rect rect = part->WorldRect();
  return {{rect.min.x - Padding, rect.min.y - Padding}, {rect.max.x + Padding, rect.max.y + Padding}};
}

// Below what it points at, pointing up, unless that leaves the screen; then above it, pointing down.
void GuideHole::PlaceFinger(const Rect& pointed) {
  if (!Finger) return;
  const Rect screen = SceneRoot().WorldRect();
  const float length = Finger->Size().y;
  // With a length of 100 and the screen's bottom at 0, a lower edge at 150 leaves 40, so the
  // finger goes below with its tip at 160, 10 inside the edge. A lower edge at 105 gives -5, so it
  // goes above.
  const bool below = pointed.min.y - length - kFingerReach > screen.min.y;
  const Vec2 tip{pointed.Center().x, below ? pointed.min.y + kFingerReach : pointed.max.y - kFingerReach};
  Finger->SetRotation(below ? 0 : 180);
  // The pivot sits on the fingertip, so the half turn leaves the tip in place.
  Finger->SetPivot({0.5f, 1});
  if (const Node* parent = Finger->Parent()) Finger->SetLocalPosition(parent->WorldToLocal(tip));
}

}  // namespace Lumenfall
