#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumenfall {

// The body part of a piece. A hero has a slot for each from MAIN to SHOE.
enum class EquipType { NONE, MAIN, SECOND, HAT, NECKLACE, RING, GLOVE, COAT, SHOE };

namespace EquipConstant {

// In the order in which they are drawn from.
inline constexpr std::array<std::string_view, 8> RandomProperties{"Hp",      "Mp",   "HpRecover", "MpRecover",
                                                                  "Physics", "Fire", "Ice",       "Poison"};

inline constexpr std::array<std::string_view, 23> AllProperties{
    "Hp",      "HpRecover", "Physics",   "Fire",     "Ice",      "Poison",    "AtkSpeed", "Def",           "PhysicsDef",
    "FireDef", "IceDef",    "PoisonDef", "Puncture", "CritRate", "DodgeRate", "HitRate",  "ToughnessRate", "CritDamage",
    "Haste",   "KillHp",    "KillMp",    "KillGold", "KillExp"};

}  // namespace EquipConstant

inline constexpr int kTopQuality = 5;

struct EquipProperty {
  std::string Type;    // An attribute name.
  float Property = 0;  // Before stars.

  template <class Visitor>
  void Members(Visitor& member) {
    member("Type", Type);
    member("Property", Property);
  }
};

// One piece of equipment. Places refer to it by Id, with 0 for none.
struct EquipModel {
  static constexpr std::string_view kKeyPrefix = "equip_";
  static std::string Key(int64_t id) { return std::string(kKeyPrefix) + std::to_string(id); }

  int64_t Id = 0;
  int CfgId = 0;  // DREquipment.
  int Level = 0;
  EquipProperty MainProperty;
  std::vector<EquipProperty> RandomProperty;
  bool Equipped = true;  // False when this is no piece, but carries Gold and Diamond to the reward popup.
  int Gold = 0;
  int Diamond = 0;
  int strength = 0;
  bool isIllustrated = false;
  int MaxStar = 0;
  int CurStar = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("Id", Id);
    member("CfgId", CfgId);
    member("Level", Level);
    member("MainProperty", MainProperty);
    member("RandomProperty", RandomProperty);
    member("Equipped", Equipped);
    member("Gold", Gold);
    member("Diamond", Diamond);
    member("strength", strength);
    member("isIllustrated", isIllustrated);
    member("MaxStar", MaxStar);
    member("CurStar", CurStar);
  }
};

using EquipRef = std::shared_ptr<EquipModel>;

struct EquipData {
  std::vector<int64_t> equipList;
};

}  // namespace Lumenfall
