/*
 * Keeps one storage cell's lock cover and its part in a selection shared between cells. A cell
 * that becomes selected fires an event carrying itself, and another cell that hears it drops its
 * own mark. An unlocking also reaches the cells as an event, and each then looks up its own state.
 */
#include "ui/storage/StroageSlot.h"

#include "engine/widgets/Button.h"
#include "state/Common.h"
#include "state/storage/StroageComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(StroageSlot);

void StroageSlot::Bind(Fields& field) {
  EquipSlot::Bind(field);
  field("m_goLock", m_goLock);
  field("m_btnAdDeblock", m_btnAdDeblock);
}

void StroageSlot::OnCreated() {
  EquipSlot::OnCreated();
  Events().Subscribe<StroageOnSelectedEventArgs>(this, [this](const StroageOnSelectedEventArgs& m) {
    if (!Holds<StroageSlot*>(m.UserData, this)) EquipSlot::SetSelected(false);
  });
  Events().Subscribe<DeblockStroageGridSuccessEventArgs>(this, [this] {
    // The handler does not learn which cell was unlocked, so the record at this Index decides.
    // Without a record the cover stays as it was.
    const StroageItemData* cell = GameEntry::MyStroage->Item(Index);
    if (cell) SetLockStatus(!cell->Deblocked);
  });
  m_btnAdDeblock->Clicked.Connect(this, &StroageSlot::OnClickedAdDeblockButton);
  EquipSlot::SetSelected(false);
}

void StroageSlot::SetSelected(bool selected) {
  EquipSlot::SetSelected(selected);
  if (selected) Events().FireNow(this, StroageOnSelectedEventArgs::Create(this));
}

void StroageSlot::OnPointerClick(const PointerEvent&) {
  Events().Fire(this, BreakEventArgs::Create(BreakEventArgs::EventId));
}

void StroageSlot::SetLockStatus(bool locked) {
  IsLock = locked;
  m_goLock->SetActive(locked);
}

void StroageSlot::OnClickedAdDeblockButton() {
  UIExtension::OpenPopup("DeblockStroageGridUIForm");
  PlaySoundOf(&DRMusic::Buttom);
}

}  // namespace Lumenfall
