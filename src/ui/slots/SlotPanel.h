#pragma once

#include <vector>

#include "ui/slots/Slot.h"

namespace Lumenfall {

// A group of slots. Every drop that comes from another panel is its decision, wherever on it the item is let go.
class SlotPanel : public Behaviour, public IAreaTrigger {
 public:
  void Bind(Fields& field) override;
  // Numbers the slots on and under `slotContent`, and makes its node catch the pointer. An override calls it first.
  void OnCreated() override;

  void EnterArea(SlotItem&) override {}
  // Passed on to every slot.
  void ExitArea(SlotItem& other) override;
  // Accepts a drop by calling Swap on one of its slots. The caller then has the item book the move.
  virtual void Swap(SlotItem&) {}

  // The same two while the pointer is on one of its slots, for a panel to which it matters which.
  virtual void EnterAreaAt(SlotItem& other, Slot&) { EnterArea(other); }
  virtual void SwapAt(SlotItem& other, Slot&) { Swap(other); }

  const std::vector<Handle<Slot>>& Slots() const { return slots; }

  EquipmentContainerType SlotContainerType = EquipmentContainerType::Null;

 protected:
  // Numbers it, gives it this panel's area and type, and lists it.
  virtual void AddSlot(Slot& slot);

  Handle<Node> slotContent;
  std::vector<Handle<Slot>> slots;
};

// A panel of like cells. A drop goes to the free cell that it was aimed at, or else to the first free one.
class GridSlotPanel : public SlotPanel {
 public:
  void EnterArea(SlotItem& other) override;
  void Swap(SlotItem& other) override;
  void EnterAreaAt(SlotItem& other, Slot& slot) override;
  void SwapAt(SlotItem& other, Slot& slot) override;

 protected:
  Slot* FirstFreeSlot() const;
};

}  // namespace Lumenfall
