#include "ui/slots/Slot.h"

#include "ui/slots/SlotItem.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Slot);

void Slot::Bind(Fields& field) {
  field("Index", Index);
  field("IsUsing", IsUsing);
  field("IsLock", IsLock);
  field("SlotContainerType", SlotContainerType);
  field.Optional("EquipHolder", EquipHolder);
}

// An item that was here goes to the slot that the other came from, so that neither ever holds two.
void Slot::Swap(SlotItem& other) {
  Slot* from = other.GetSlot();
  SlotItem* held = GetItem();
  if (held == &other || (held && !from)) return;
  if (held) {
    held->UpdateSlot(*from);
  } else if (from) {
    from->OnClear();
  }
  other.UpdateSlot(*this);
}

void Slot::SetEmpty() {
  if (SlotItem* item = GetItem()) item->GetNode().Destroy();
  OnClear();
}

bool Slot::IsEmptyAndNotLock() const { return !GetItem() && !IsLock && !IsUsing; }

}  // namespace Lumenfall
