#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace Lumenfall {

// A guide's dimming layer with a hole over one control. The hole follows the control's real rectangle on screen every
// frame, so it fits every screen height; taps inside it reach the control and taps elsewhere are caught.
//
// `Target` is a path of names, each anywhere under the one before, taken among the shown nodes. The finger, when the
// template gives one, points at the hole from below, or from above when there is no room below; `FingerAt` names a part
// of the control, such as the button that a row holds, that the finger points at instead.
class GuideHole : public Behaviour {
 public:
  // How long a control may be missing before the dimming lifts, so that a step that cannot be done traps no one.
  static constexpr float kGraceSeconds = 1.5f;

  void Bind(Fields& field) override;
  void LateUpdate() override;
  void OnEnabled() override;

  void SetTarget(std::string target);
  const std::string& TargetPath() const { return Target; }
  // The control under the hole, when it is on screen.
  Node* FindTarget() const;
  // In world coordinates; empty while the control is missing.
  Rect Hole() const;
  bool Blocking() const;
  // The hole with the finger that points at it and all the room its hand takes as it moves, in world coordinates;
  // empty while the control is missing.
  Rect HoleAndFinger() const;
  const Node* FingerNode() const { return Finger.Get(); }
  // Where the fingertip points, in world coordinates: the part that `FingerAt` names, else the hole.
  Rect PointedAt(const Node& target, const Rect& hole) const;

  std::string Target;
  std::string FingerAt;
  float Padding = 8;
  // How much further from the hole than the finger at rest its hand reaches as it pulses or glides.
  float HandReach = 0;

 private:
  void PlaceFinger(const Rect& pointed);
  void WatchTaps(Node& target);

  Handle<Node> Finger;
  Handle<Node> m_dim;
  float m_missingFor = 0;
  Handle<Node> m_watched;
  // Seconds since the control was tapped while the guide stayed as it was; negative while it was not.
  float m_sinceTap = -1;
};

}  // namespace Lumenfall
