#pragma once

namespace Lumenfall {

class SlotItem;

// What a slot, an item and a panel do while a dragged item is over them.
class IAreaTrigger {
 public:
  virtual ~IAreaTrigger() = default;
  virtual void EnterArea(SlotItem& other) = 0;
  virtual void ExitArea(SlotItem& other) = 0;
};

}  // namespace Lumenfall
