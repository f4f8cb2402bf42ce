#pragma once

#include "engine/scene/Fields.h"

namespace Lumenfall {

// Flags for the kind of place where an equipment cell is shown. The detail popup chooses its buttons by them.
enum class EquipmentContainerType {
  Null = 0,
  Bag = 2,
  CharacterBody = 4,
  Stroage = 8,
  Reward = 16,
  TrainCollectableList = 32,
  TrainCollectedList = 64,
  Ill = 128,  // The collection book.
  EquipPropertyPanel = 256,
  StroageBag = 512,
  Forge = 1024,
  ForgeBag = 2048,
};

constexpr EquipmentContainerType operator|(EquipmentContainerType a, EquipmentContainerType b) {
  return static_cast<EquipmentContainerType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(EquipmentContainerType flags, EquipmentContainerType flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Only those that a panel of slots can have.
inline EnumNames<EquipmentContainerType> NamesOf(EquipmentContainerType) {
  using enum EquipmentContainerType;
  return {{"Bag", Bag},         {"CharacterBody", CharacterBody},
          {"Stroage", Stroage}, {"StroageBag", StroageBag},
          {"Forge", Forge},     {"ForgeBag", ForgeBag}};
}

}  // namespace Lumenfall
