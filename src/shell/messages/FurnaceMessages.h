#pragma once

#include "engine/core/Handle.h"
#include "framework/event/EventArgs.h"

// The furnace page. Its tabs are 0 conversion, 1 re-forge and 2 forging.
namespace Lumenfall {

class BagSlot;
class ForgeSlot;

// User data: the tab, as an int.
struct ChangeForgeUIFormEventArgs : EventArgs<ChangeForgeUIFormEventArgs> {};
// User data: an int. 0 and 2 grey out the bag's pieces that this tab cannot take; any other ends that.
struct RequestCheckForgeEquipmentEventArgs : EventArgs<RequestCheckForgeEquipmentEventArgs> {};

// --- Drags. User data: the equipment cell that moved ---

struct AddForgeSlotEquipmentEventArgs : EventArgs<AddForgeSlotEquipmentEventArgs> {
  Handle<BagSlot> Bag;
  Handle<ForgeSlot> Forge;
};
struct RemoveForgeSlotEquipmentEventArgs : EventArgs<RemoveForgeSlotEquipmentEventArgs> {
  Handle<BagSlot> Bag;
  Handle<ForgeSlot> Forge;
};
struct SwapForgeSlotEquipmentEventArgs : EventArgs<SwapForgeSlotEquipmentEventArgs> {
  Handle<ForgeSlot> OldSlot;
  Handle<ForgeSlot> NewSlot;
};

// --- From the equipment detail popup. User data: its EquipPropertyViewData ---

struct RequestSelectedEquipmentToForgeEventArgs : EventArgs<RequestSelectedEquipmentToForgeEventArgs> {};
struct RequestCancelEquipmentToForgeEventArgs : EventArgs<RequestCancelEquipmentToForgeEventArgs> {};

}  // namespace Lumenfall
