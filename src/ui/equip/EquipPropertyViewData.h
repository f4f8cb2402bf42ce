#pragma once

#include <functional>
#include <optional>

#include "state/equipment/EquipModel.h"
#include "ui/slots/SlotItem.h"

namespace Lumenfall {

// Flags that no screen sets or reads.
enum class EquipmentStyleType {
  Null = 0,
  ShowCurrentEquip = 2,
  ShowTakeOn = 4,
  ShowTakeOff = 8,
  ShowPutIn = 16,
  ShowPutOut = 32,
  ShowSelectCollect = 64,
};

// The argument of the popup "EquipPropertyView". The tapped cell may be gone by the time the popup acts: its handle
// is then null and the two actions do nothing.
struct EquipPropertyViewData {
  EquipRef equipModel;
  std::function<void()> OnTakeOn;
  std::function<void()> OnTakeOff;
  std::optional<EquipmentContainerType> Container;
  std::optional<EquipmentStyleType> Style;
  std::optional<int> CharacterId;
  Handle<SlotItem> m_slotItem;
};

}  // namespace Lumenfall
