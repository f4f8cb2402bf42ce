#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Lumenfall {

// The attributes that tables can name.
inline constexpr std::array<std::string_view, 26> kPropertyNames{
    "Hp",       "HpRecover", "Mp",        "MpRecover",  "Physics",       "Fire",       "Ice",
    "Poison",   "AtkSpeed",  "Def",       "PhysicsDef", "FireDef",       "IceDef",     "PoisonDef",
    "Puncture", "CritRate",  "DodgeRate", "HitRate",    "ToughnessRate", "CritDamage", "Haste",
    "KillHp",   "KillMp",    "KillGold",  "KillExp",    "DiamondSplit"};

// An attribute name ("Fire") or the name of its relative bonus ("FireUp"), resolved so that a fight compares no text.
struct PropertyKey {
  // Empty for any other name.
  static constexpr std::optional<PropertyKey> Parse(std::string_view name) {
    const bool up = name.ends_with("Up");
    if (up) name.remove_suffix(2);
    for (size_t index = 0; index < kPropertyNames.size(); ++index) {
      if (kPropertyNames[index] == name) return PropertyKey{index, up};
    }
    return std::nullopt;
  }

  friend constexpr bool operator==(PropertyKey, PropertyKey) = default;

  size_t index = 0;  // Into kPropertyNames.
  bool up = false;
};

struct PropertyBonus {
  PropertyKey key;
  float perStack = 0;
};

using PropertyBonuses = std::vector<PropertyBonus>;

}  // namespace Lumenfall
