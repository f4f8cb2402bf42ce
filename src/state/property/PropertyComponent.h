#pragma once

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

struct PropertyData {
  static constexpr const char* kKey = "property";

  double gold = 1000;
  int gem = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("gold", gold);
    member("gem", gem);
  }
};

// Owns gold and gems, which the screens call diamonds. Every change is stored and announced.
class PropertyComponent : public FrameworkComponent {
 public:
  void Start() override;

  double GetGold() const { return propertyData.gold; }
  int GetGem() const { return propertyData.gem; }

  // Any sign, unchecked.
  void AddGold(double gold);
  void AddGem(int gem);

  // False, changing nothing, when less is owned.
  bool MinusGold(double gold);
  bool MinusGem(int gem);

 private:
  void Load();
  void SetGold(double total, double announcedAmount);
  void SetGem(int total, int announcedAmount);

  PropertyData propertyData;
};

}  // namespace Lumenfall
