/*
 * Keeps rewards in the store between the moment they are granted and the moment they are paid.
 * ShowAward appends to the owed list and SettleAwards empties it, paying currency to the property
 * component and pieces to the collection book. Offline gold has a record of its own, which
 * ClaimOfflineGold turns into an ordinary award.
 */
#include "state/reward/AwardLedger.h"

#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/property/PropertyComponent.h"

namespace Lumenfall {
namespace {

struct OwedAwards {
  static constexpr const char* kKey = "owedAwards";

  std::vector<EquipModel> awards;  // Copies, since a piece may change or go before its popup closes.

  template <class Visitor>
  void Members(Visitor& member) {
    member("awards", awards);
  }
};

void Settle(const EquipModel& award) {
  if (award.Equipped) {
    GameEntry::MyGameData->Book().Record(award);
  } else {
    GameEntry::Property->AddGold(award.Gold);
    GameEntry::Property->AddGem(award.Diamond);
  }
}

}  // namespace

void ShowAward(const AwardUIFormData& data) {
  if (!data.Data) return;
  if (!UIExtension::OpenPopup("AwardUIForm", data)) {
    Settle(*data.Data);
    return;
  }
  // The popup opens on a later frame, so it cannot have closed yet.
  OwedAwards owed;
  // Store replaces the whole list, so awards still waiting are read back before this one is added.
  Restore(owed);
  owed.awards.push_back(*data.Data);
  Store(owed);
}

void SettleAwards() {
  OwedAwards owed;
  if (!Restore(owed)) return;
  // Removed before paying, so that a second call finds nothing to pay.
  Settings().Remove(OwedAwards::kKey);
  for (const EquipModel& award : owed.awards) Settle(award);
}

void OfferOfflineGold(const std::optional<OffLineRewardUIFormData>& added) {
  std::optional<OffLineRewardUIFormData> owed = OwedOfflineGold();
  if (added) {
    // A new offer is added to the unclaimed one: 100 gold owed and 50 added are stored and shown
    // as 150. Without a new one, the old offer is just shown again.
    OffLineRewardUIFormData sum = owed.value_or(OffLineRewardUIFormData{});
    sum.OffLineTime = Saturate(int64_t{sum.OffLineTime} + added->OffLineTime);
    sum.RewardGoldCount = Saturate(int64_t{sum.RewardGoldCount} + added->RewardGoldCount);
    sum.AdRewardGoldCount = Saturate(int64_t{sum.AdRewardGoldCount} + added->AdRewardGoldCount);
    sum.EnableDoubleReward = sum.EnableDoubleReward || added->EnableDoubleReward;
    owed = sum;
    Store(sum);
  }
  if (owed) UIExtension::OpenPopup("OffLineRewardUIForm", *owed);
}

bool ClaimOfflineGold(bool doubled) {
  const std::optional<OffLineRewardUIFormData> owed = OwedOfflineGold();
  if (!owed) return false;
  // The offer is dropped before its gold becomes an award, so a repeated claim returns false.
  ForfeitOfflineGold();
  ShowAward(AwardUIFormData::Currency(doubled ? owed->AdRewardGoldCount : owed->RewardGoldCount, 0));
  return true;
}

void ForfeitOfflineGold() { Settings().Remove(OffLineRewardUIFormData::kKey); }

std::optional<OffLineRewardUIFormData> OwedOfflineGold() { return OwedIn(Settings()).offline; }

Owed OwedIn(const KeyValueStore& store) {
  Owed owed{.offline = store.GetObject<OffLineRewardUIFormData>(OffLineRewardUIFormData::kKey)};
  for (const EquipModel& award : store.GetObject<OwedAwards>(OwedAwards::kKey).value_or(OwedAwards{}).awards) {
    // An award of a piece carries no currency to count.
    if (award.Equipped) continue;
    owed.gold += award.Gold;
    owed.diamonds += award.Diamond;
  }
  return owed;
}

}  // namespace Lumenfall
