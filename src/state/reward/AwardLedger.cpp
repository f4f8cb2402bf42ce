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
  Restore(owed);
  owed.awards.push_back(*data.Data);
  Store(owed);
}

void SettleAwards() {
  OwedAwards owed;
  if (!Restore(owed)) return;
  Settings().Remove(OwedAwards::kKey);
  for (const EquipModel& award : owed.awards) Settle(award);
}

}  // namespace Lumenfall
