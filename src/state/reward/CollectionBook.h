#pragma once

#include <map>

#include "state/equipment/EquipModel.h"

namespace Lumenfall {

class DRCarteReward;

struct IllustratedData {
  static constexpr const char* kKey = "illustrated";

  std::map<int, EquipModel> equipDic;  // The first piece of each top-quality row, as it was when awarded.

  template <class Visitor>
  void Members(Visitor& member) {
    member("equipDic", equipDic);
  }
};

struct IllustratedRewardData {
  static constexpr const char* kKey = "illustratedReward";

  std::vector<int> rewardList;  // The DRCarteReward rows claimed, in order.

  template <class Visitor>
  void Members(Visitor& member) {
    member("rewardList", rewardList);
  }
};

// The top-quality pieces ever awarded and the milestones claimed for them. Every query is cheap enough for each frame.
class CollectionBook {
 public:
  void Load();

  int Count() const { return static_cast<int>(m_pieces.equipDic.size()); }
  // A copy of the entry of a DREquipment row; null while it is not collected.
  EquipRef Find(int rowId) const;
  // Ignores a lesser piece, and one whose row has its entry.
  void Record(const EquipModel& piece);

  int ClaimedCount() const { return static_cast<int>(m_claims.rewardList.size()); }
  // Null once all are claimed.
  const DRCarteReward* NextMilestone() const;
  bool CanClaim() const;
  // Stores the next milestone as claimed and shows its diamonds in the reward popup; false unless CanClaim.
  bool Claim();

 private:
  IllustratedData m_pieces;
  IllustratedRewardData m_claims;
};

}  // namespace Lumenfall
