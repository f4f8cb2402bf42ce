#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Button;
class Image;
class Toggle;

// One tab of the main view's tab bar. It changes the page by a message, and leads the guides on where a tab is the
// step they wait for.
class SelectViewButton : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void Start() override;

  virtual void onValueChanged(bool /*changed*/) {}

  int Index = 0;

 protected:
  void SetStyle();
  void OnClickedSelectButton();
  // Whether a talent guide is due; one that the hero's level calls for the first time is noted as asked for.
  static bool TalentGuideDue();

  Handle<Node> redTips;
  Handle<Button> m_btnSelect;
  Handle<Image> m_imgButton;
  Handle<Node> m_goOn;
  Handle<Toggle> toggle;
};

// The battle tab, which behaves as the others.
class BattleSelectViewButton : public SelectViewButton {};

}  // namespace Lumenfall
