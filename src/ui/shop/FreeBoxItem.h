#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "state/timer/TimerData.h"

namespace Lumenfall {

class Text;

// A free box, which follows its cool-down for as long as it is shown.
class FreeBoxItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnDisabled() override { Unbind(); }

  void InitiaBoxData(int index);

 private:
  void Unbind();
  void Redraw();
  bool NeedsVideo() const;
  void OnClickedBoxButton();

  std::vector<Handle<Node>> AllBox;
  Handle<Node> m_goBoxTimer;
  Handle<Text> m_txtTimer;
  Handle<Node> m_goEnabled;
  Handle<Node> m_goEnable;
  Handle<Node> m_goAdLabel;

  TimerRef m_timerData;
  int Index = -1;
  // The whole seconds in the text; -1 while the box is ready.
  int m_shownSeconds = -1;
};

}  // namespace Lumenfall
