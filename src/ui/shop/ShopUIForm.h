#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Text;
class UIEventListener;

// The shop page: the free boxes, and a strip with a page of bought boxes for each open grade. It changes nothing
// itself; its cells ask the shop component.
class ShopUIForm : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Start() override;
  void Update() override;

 private:
  void UpdateUIData();
  void ShowPageControls();

  void OnDrag(Vec2 delta);
  void ExcuteEndDrag();
  void TurnPage(int by);
  void GlideTo(int index);
  Routine ExcuteMove(int index);

  Handle<Node> m_btnAdSpeedUpFreeBox;
  Handle<Text> m_txtFreeBoxRank;
  Handle<Text> m_txtCurrencyBoxRank;
  Handle<Text> m_txtCurrencyBoxGrade;
  std::vector<Handle<Node>> FreeBoxParent;
  std::vector<Handle<Node>> PageLabelSet;
  Handle<Node> CurrencyBoxParent;
  Handle<UIEventListener> m_uiEventListener;
  Handle<Node> m_rectfParent;
  Handle<Node> m_rectCenter;
  Handle<Node> m_btnLeft;
  Handle<Node> m_btnRight;
  Handle<Node> m_goNewPageTip;
  // The strip moves by the pointer's travel times the frame's seconds times this.
  float m_speed = 2;
  // Units a second of a glide.
  float m_moveDistance = 3000;
  // A drag whose last move was longer than this turns the page.
  float m_triggerPage = 30;

  int PageIndex = 0;
  // How far to the left the drag last moved.
  float m_offset = 0;
  Task m_cor;
};

}  // namespace Lumenfall
