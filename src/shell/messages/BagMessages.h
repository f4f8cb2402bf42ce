#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/event/EventArgs.h"

// The bag, the storage and their cells.
namespace Lumenfall {

class EquipItemView;
struct BagItemModel;

// --- From the bag component ---

struct BagChangedEventArgs : PlainEventArgs<BagChangedEventArgs> {
  int Index = 0;
  std::shared_ptr<const Lumenfall::BagItemModel> BagItemModel;
};
struct BagBatchRemoveEventArgs : PlainEventArgs<BagBatchRemoveEventArgs> {
  std::vector<int> RemoveIndexList;
};
struct BagSortEventArgs : EventArgs<BagSortEventArgs> {};

// --- Between the bag page and its cells ---

struct EquipmentTakeOnEventArgs : PlainEventArgs<EquipmentTakeOnEventArgs> {
  Handle<Lumenfall::EquipItemView> EquipItemView;
};
struct EquipmentTakeOffEventArgs : PlainEventArgs<EquipmentTakeOffEventArgs> {
  Handle<Lumenfall::EquipItemView> EquipItemView;
};
// Refreshes the better-than-worn marks.
struct RequestUpdateBagDataEventArgs : EventArgs<RequestUpdateBagDataEventArgs> {};
// Rebinds every cell.
struct RequestUpdateOtherBagUIDataEventArgs : EventArgs<RequestUpdateOtherBagUIDataEventArgs> {};
// Redraws the bag, and the hero of each battle slot.
struct RequestUpdateUIDataEventArgs : EventArgs<RequestUpdateUIDataEventArgs> {};
// User data: the cell that became selected.
struct BagSlotOnSelectEventArgs : EventArgs<BagSlotOnSelectEventArgs> {};
// User data: the EquipmentContainerType of the panel that has been redrawn.
struct OnBagSortEventArgs : EventArgs<OnBagSortEventArgs> {};
struct InBagSwapEventArgs : EventArgs<InBagSwapEventArgs> {};

// --- Dismantle mode ---

// A cell's mark has changed.
struct BreakEventArgs : EventArgs<BreakEventArgs> {};
struct EnableBreakModelEventArgs : EventArgs<EnableBreakModelEventArgs> {};
struct DisableBreakModelEventArgs : EventArgs<DisableBreakModelEventArgs> {};
struct RequestDisableBreakModelEventArgs : EventArgs<RequestDisableBreakModelEventArgs> {};

// --- Storage ---

struct RequestWatchAdDeblockStroageGridEventArgs : EventArgs<RequestWatchAdDeblockStroageGridEventArgs> {};
struct DeblockStroageGridSuccessEventArgs : EventArgs<DeblockStroageGridSuccessEventArgs> {};
struct RequestUpdateStroageUIDataEventArgs : EventArgs<RequestUpdateStroageUIDataEventArgs> {};
// User data: the cell under the dragged piece.
struct StroageOnSelectedEventArgs : EventArgs<StroageOnSelectedEventArgs> {};
struct SelectStroagePageIndexEventArgs : EventArgs<SelectStroagePageIndexEventArgs> {
  int Index = 0;
};

}  // namespace Lumenfall
