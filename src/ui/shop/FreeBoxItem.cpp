/*
 * Shows one free box and follows its cool-down timer. InitiaBoxData() connects the cell to the
 * timer of its index, and the timer's signals then drive Redraw() until Unbind() cuts them. A
 * click on a ready box either opens the video tip or asks for the box directly.
 */
#include "ui/shop/FreeBoxItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "shell/messages/ShopMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/shop/ShopComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(FreeBoxItem);

void FreeBoxItem::Bind(Fields& field) {
  field("AllBox", AllBox);
  field("m_goBoxTimer", m_goBoxTimer);
  field("m_txtTimer", m_txtTimer);
  field("m_goEnabled", m_goEnabled);
  field("m_goEnable", m_goEnable);
  field("m_goAdLabel", m_goAdLabel);
  field.Action("Open", this, &FreeBoxItem::OnClickedBoxButton);
}

void FreeBoxItem::InitiaBoxData(int index) {
  // A cell may be given a new index while still connected, and the old timer would go on redrawing
  // it.
  Unbind();
  Index = index;
  for (int i = 0; i < std::ssize(AllBox); ++i) AllBox[i]->SetActive(i == index);
  m_timerData = GameEntry::MyShop->GetTimer(index);
  // Without a timer only the box picture is set, and clicks open nothing.
  if (!m_timerData) return;
  m_timerData->DOnStart.Connect(this, [this](auto&&...) { Redraw(); });
  m_timerData->DOnEnd.Connect(this, [this](auto&&...) { Redraw(); });
  m_timerData->DOnUpdate.Connect(this, [this](auto&&...) {
    // Updates can come more often than the text changes, so it redraws only on a new whole second:
    // 59.8 and 59.2 both count as 59.
    if (Truncate(m_timerData->SurplusSecond()) != m_shownSeconds) Redraw();
  });
  Redraw();
}

void FreeBoxItem::Unbind() {
  // Clears the member before disconnecting, so a second call does nothing.
  if (m_timerData) std::exchange(m_timerData, nullptr)->Disconnect(this);
}

bool FreeBoxItem::NeedsVideo() const {
  // A box not yet opened, with a count of 0, needs no video.
  return GameEntry::MyShop->Orvik && GameEntry::MyShop->Item(Index)->OpenCount > 0;
}

void FreeBoxItem::Redraw() {
  const float secondsLeft = m_timerData->SurplusSecond();
  const bool ready = secondsLeft <= 0;
  // In the last part of a second the number is 0, so -1 keeps a ready box apart from it.
  m_shownSeconds = ready ? -1 : Truncate(secondsLeft);
  m_txtTimer->SetText(ready ? "" : TimerComponent::GetTimeFormat(secondsLeft));
  m_goBoxTimer->SetActive(!ready);
  m_goEnabled->SetActive(ready && !NeedsVideo());
  m_goEnable->SetActive(ready && GameEntry::MyShop->Orvik);
  m_goAdLabel->SetActive(ready && NeedsVideo());
}

void FreeBoxItem::OnClickedBoxButton() {
  const CharacterComponent& heroes = *GameEntry::Character;
  if (!heroes.GetCharacterMaxEnabledStage(heroes.GetCurrentSelectedId())) return;
  // Counted before the cool-down is checked, so clicks on a box that is not ready are included.
  StatUtil::VideoInfo("3", "1");
  if (!m_timerData || m_timerData->SurplusSecond() > 0) return;
  if (NeedsVideo()) {
    UIExtension::OpenPopup("WatchAdOpenFreeBoxTipUIForm", Index);
  } else {
    Events().FireNow(this, RequestOpenFreeBoxEventArgs::Create(this, Index));
  }
}

}  // namespace Lumenfall
