/*
 * Keeps one entry per top-quality equipment row and derives the next milestone from the number
 * already claimed.
 */
#include "state/reward/CollectionBook.h"

#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/reward/AwardLedger.h"

namespace Lumenfall {

void CollectionBook::Load() {
  Restore(m_pieces);
  Restore(m_claims);
}

EquipRef CollectionBook::Find(int rowId) const {
  const auto found = m_pieces.equipDic.find(rowId);
  return found == m_pieces.equipDic.end() ? nullptr : std::make_shared<EquipModel>(found->second);
}

void CollectionBook::Record(const EquipModel& piece) {
  if (GameEntry::Equip->GetQuality(piece) != kTopQuality) return;
  // emplace leaves an existing entry alone, so the first piece stays and only a new row causes a
  // write.
  if (m_pieces.equipDic.emplace(piece.CfgId, piece).second) Store(m_pieces);
}

// Milestone ids are expected to run from 1 without gaps: after two claims, row 3 is next.
const DRCarteReward* CollectionBook::NextMilestone() const { return FindRow<DRCarteReward>(ClaimedCount() + 1); }

bool CollectionBook::CanClaim() const {
  const DRCarteReward* milestone = NextMilestone();
  return milestone && Count() > 0 && Count() >= milestone->Count;
}

bool CollectionBook::Claim() {
  if (!CanClaim()) return false;
  const DRCarteReward& milestone = *NextMilestone();
  // NextMilestone moves on with this entry, so the row is fetched beforehand.
  m_claims.rewardList.push_back(milestone.Id());
  Store(m_claims);
  ShowAward(AwardUIFormData::Currency(0, milestone.GemNum));
  return true;
}

}  // namespace Lumenfall
