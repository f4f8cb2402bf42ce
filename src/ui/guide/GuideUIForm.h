#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

// A hand that pulses between 0.8 and 1 of its size.
class GuideUIForm : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Update() override;

 private:
  Handle<Node> m_goMaskMain;
  Handle<Node> m_goMessage;
  Handle<Node> m_goHand;
};

}  // namespace Lumenfall
