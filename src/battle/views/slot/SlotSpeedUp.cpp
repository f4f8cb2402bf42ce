/*
 * Counts a slot's double speed down and stores what is left after each change, with every change
 * passing through SetSecondsLeft, which also runs the timer and the picture.
 */
#include "battle/views/slot/SlotSpeedUp.h"

#include "battle/BattleRecords.h"
#include "battle/views/Common.h"
#include "shell/messages/BattleMessages.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(SlotSpeedUp);

void SlotSpeedUp::Bind(Fields& field) {
  field("speedImg", speedImg);
  field.Action("SpeedUp", [this] { UIExtension::OpenPopup("BattleTimeSpeedUpUIForm", m_slotIndex); });
}

void SlotSpeedUp::Restore(int slotIndex) {
  m_slotIndex = slotIndex;
  SetSecondsLeft(BattleSpeedUpTimeData::SecondsLeft(slotIndex));
  Events().Subscribe<OnBattleSpeedUpTimeEventArgs>(this, [this](const OnBattleSpeedUpTimeEventArgs& message) {
    // Every slot hears the message, so each answers only to its own index.
    if (message.Index == m_slotIndex) AddSeconds(BattleSpeedUpTimeData::kSecondsPerVideo);
  });
}

void SlotSpeedUp::AddSeconds(int seconds) {
  SetSecondsLeft(countDowm + seconds);
  // Stores the clamped value, not the plain sum.
  BattleSpeedUpTimeData::StoreSeconds(m_slotIndex, countDowm);
}

void SlotSpeedUp::SetSecondsLeft(int seconds) {
  countDowm = std::clamp(seconds, 0, BattleSpeedUpTimeData::kMostSeconds);
  speedImg->SetActive(IsSpeed());
  if (!IsSpeed()) {
    // A running timer is left alone, so added time does not restart the current second.
    m_countdown.Stop();
  } else if (!m_countdown.Running()) {
    m_countdown = InvokeRepeating(1, 1, [this] { AddSeconds(-1); });
  }
}

}  // namespace Lumenfall
