#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall {

class GuideHole;
class Text;

// The base of the guide popups: a dimming layer with a hole over the control to use, a pointing finger, and the guide
// speaking in a bubble. Each field is optional; a template sets those that its popup uses.
//
// The painting keeps the offset that the steps give it, but never covers a hole that is shown, nor its finger: when it
// would, it moves to the other side of that hole for as long as the hole is there. The fingers are drawn over it.
class TutorialForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void LateUpdate() override;

  // The holes that dim the screen now, for those who must tap only where the guide points.
  std::vector<const GuideHole*> OpenHoles() const;

 protected:
  // Scales the hand from its size to 1.2 over 0.8 seconds, again and again.
  void Pulse(const Handle<Node>& finger);
  // Slides the hand onto its place from `distance` away, once a second.
  void Glide(const Handle<Node>& finger, float distance);
  // The distance that most hands glide from.
  static constexpr float kGlide = 450;
  // How long the painting and its hand stay hidden while the painting moves to the next step's place.
  static constexpr float kShowAgainSeconds = 0.1f;
  void Speak(std::string_view key);
  void MovePainting(float dy);
  static void Show(const Handle<Node>& node, bool shown);
  static void Stat(std::string_view event);

  Handle<Node> finger, finger1, finger2, finger3;
  Handle<Text> details;
  Handle<Node> Painting, tips, topMask;
  Handle<Node> mask, mask1, mask2, mask3;

 private:
  void KeepClearOf(const Handle<Node>& finger, float reach);
  void KeepPaintingClear();
  void NoteWhereItPoints();

  float m_paintingY = 0;
  Vec2 m_pointedAt{};
};

}  // namespace Lumenfall
