#pragma once

#include "state/equipment/EquipModel.h"

namespace Lumenfall {

// The argument of "AwardUIForm", which only ShowAward opens.
struct AwardUIFormData {
  static AwardUIFormData Currency(int gold, int diamond) {
    return {std::make_shared<EquipModel>(EquipModel{.Equipped = false, .Gold = gold, .Diamond = diamond})};
  }

  // A piece that is already in the bag or, when not Equipped, amounts of gold and diamonds.
  EquipRef Data = std::make_shared<EquipModel>();
  // No re-roll is offered.
  bool isRefresh = false;
};

// The argument of "OffLineRewardUIForm", and what stays owed until the player claims or forfeits it.
struct OffLineRewardUIFormData {
  static constexpr const char* kKey = "owedOfflineGold";

  int OffLineTime = 0;  // Seconds.
  int RewardGoldCount = 0;
  bool EnableDoubleReward = false;
  int AdRewardGoldCount = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("OffLineTime", OffLineTime);
    member("RewardGoldCount", RewardGoldCount);
    member("EnableDoubleReward", EnableDoubleReward);
    member("AdRewardGoldCount", AdRewardGoldCount);
  }
};

}  // namespace Lumenfall
