#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

// A slot's double speed, bought by the video and counted down by the second whether or not a run is going.
class SlotSpeedUp : public Behaviour {
 public:
  void Bind(Fields& field) override;

  // Takes up the time that the slot had left.
  void Restore(int slotIndex);

  bool IsSpeed() const { return countDowm > 0; }
  float Speed() const { return IsSpeed() ? 2 : 1; }

 private:
  void AddSeconds(int seconds);
  void SetSecondsLeft(int seconds);

  Handle<Node> speedImg;
  int m_slotIndex = 0;
  int countDowm = 0;
  Task m_countdown;
};

}  // namespace Lumenfall
