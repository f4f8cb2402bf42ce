#pragma once

#include <optional>

#include "data/rows/EquipmentRows.h"
#include "state/equipment/EquipModel.h"

namespace Lumenfall {

// How the pieces of one row and level are rolled and scored. The order of the draws and the precision of every product
// are part of the rules.
class EquipRules {
 public:
  // Nothing, with an error logged, when the tables could not satisfy every roll.
  static std::optional<EquipRules> For(int cfgId, int level);

  // [minimum, maximum], or null for a name that has none.
  static const std::vector<int>* RangeOf(const DRMainAttribute& ranges, std::string_view name);

  // All but the id and the strength.
  void Roll(EquipModel& piece, bool withStars) const;
  // New values for the same properties. False, changing nothing, when one of them has no range.
  bool Reforge(EquipModel& piece) const;
  int Strength(const EquipModel& piece) const;
  float RatioFor(size_t randomPropertyCount) const;

 private:
  // An entry of a quality's MainAttributeNum.
  struct PropertyOdds {
    int count = 0;
    float weight = 0;
    float ratio = 0;
  };
  struct Bounds {
    float min;
    float max;
  };

  std::string FindGap() const;
  std::vector<PropertyOdds> Odds() const;
  bool HasRange(std::string_view name) const;
  Bounds BoundsOf(std::string_view name) const;
  EquipProperty RollMainProperty() const;
  PropertyOdds DrawOdds() const;
  std::vector<EquipProperty> RollRandomProperties() const;
  int RollMaxStar() const;

  const DREquipment* m_row = nullptr;
  const DREquipQuality* m_quality = nullptr;
  const DREquipType* m_type = nullptr;
  const DRMainAttribute* m_ranges = nullptr;
};

}  // namespace Lumenfall
