#pragma once

#include <optional>

#include "state/reward/RewardFormData.h"

// Gold, diamonds and collection-book entries arrive when the reward popup closes. Until then they are owed, and what
// is owed is in the store, so that each arrives exactly once whatever becomes of the popup or the game.
namespace Lumenfall {

class KeyValueStore;

// Records what is owed and opens "AwardUIForm" with `data`. If the popup is busy, the reward arrives at once.
void ShowAward(const AwardUIFormData& data);

// Pays all that is owed. The popup calls it on closing, and credits nothing itself; so does the next start.
void SettleAwards();

// Offline gold is owed from the moment it is offered until the player claims it or closes its popup with the close
// button, which forfeits it. An offer that a kill interrupted is offered again at the next start, together with any
// new time away (`added`, when there is some), and opens "OffLineRewardUIForm".
void OfferOfflineGold(const std::optional<OffLineRewardUIFormData>& added);
// Moves what is owed, plain or doubled, to the reward popup; false when nothing was owed, so it is paid once.
bool ClaimOfflineGold(bool doubled);
void ForfeitOfflineGold();
std::optional<OffLineRewardUIFormData> OwedOfflineGold();

// The currency on show in reward popups and the offline offer, as a store holds them.
struct Owed {
  double gold = 0;
  int64_t diamonds = 0;
  std::optional<OffLineRewardUIFormData> offline;
};
Owed OwedIn(const KeyValueStore& store);

}  // namespace Lumenfall
