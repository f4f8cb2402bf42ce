#pragma once

#include "state/OrderedMap.h"

namespace Lumenfall {

// Whether each DREquipment row of a suit has been handed in.
using SuitParts = OrderedMap<int, bool>;

struct TrainData {
  int CharacterId = 0;
  OrderedMap<int, SuitParts> SuitStatus;  // By suit id, in table order.

  template <class Visitor>
  void Members(Visitor& member) {
    member("CharacterId", CharacterId);
    member("SuitStatus", SuitStatus);
  }
};

struct AllTrainData {
  static constexpr const char* kKey = "MyTrain";

  OrderedMap<int, TrainData> AllCharacterTrainData;

  template <class Visitor>
  void Members(Visitor& member) {
    member("AllCharacterTrainData", AllCharacterTrainData);
  }
};

}  // namespace Lumenfall
