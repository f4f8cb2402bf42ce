/*
 * Keeps a numbered list of slots and decides where an item dropped from another panel lands. The
 * grid variant sends hover and drop through the same free-cell test, so the cell told of the hover
 * is the one that takes the item.
 */
#include "ui/slots/SlotPanel.h"

#include "ui/slots/SlotItem.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(SlotPanel);
LUMENFALL_BEHAVIOUR(GridSlotPanel);

void SlotPanel::Bind(Fields& field) {
  field("SlotContainerType", SlotContainerType);
  field.Optional("slotContent", slotContent);
}

void SlotPanel::OnCreated() {
  GetNode().SetBlocks(true);
  if (!slotContent) return;
  for (Slot* slot : slotContent->GetAllInChildren<Slot>()) AddSlot(*slot);
}

void SlotPanel::AddSlot(Slot& slot) {
  // The size before the append, so Index is the slot's position in the list.
  slot.Index = static_cast<int>(slots.size());
  slot.SetShowArea(&GetNode());
  slot.SlotContainerType = SlotContainerType;
  slots.emplace_back(&slot);
}

void SlotPanel::ExitArea(SlotItem& other) {
  // Which slot was entered is not recorded, so all are told.
  for (const Handle<Slot>& slot : slots) {
    if (slot) slot->ExitArea(other);
  }
}

Slot* GridSlotPanel::FirstFreeSlot() const {
  for (const Handle<Slot>& slot : slots) {
    if (slot && slot->IsEmptyAndNotLock()) return slot.Get();
  }
  return nullptr;
}

void GridSlotPanel::EnterArea(SlotItem& other) {
  if (Slot* free = FirstFreeSlot()) free->EnterArea(other);
}

// With no free cell nothing moves and the item keeps its slot.
void GridSlotPanel::Swap(SlotItem& other) {
  if (Slot* free = FirstFreeSlot()) free->Swap(other);
}

void GridSlotPanel::EnterAreaAt(SlotItem& other, Slot& slot) {
  slot.IsEmptyAndNotLock() ? slot.EnterArea(other) : EnterArea(other);
}

void GridSlotPanel::SwapAt(SlotItem& other, Slot& slot) { slot.IsEmptyAndNotLock() ? slot.Swap(other) : Swap(other); }

}  // namespace Lumenfall
