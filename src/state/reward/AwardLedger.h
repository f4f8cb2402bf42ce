#pragma once

#include "state/reward/RewardFormData.h"

// Gold, diamonds and collection-book entries arrive when the reward popup closes. Until then they are owed, and what
// is owed is in the store, so that each arrives exactly once whatever becomes of the popup or the game.
namespace Lumenfall {

// Records what is owed and opens "AwardUIForm" with `data`. If the popup is busy, the reward arrives at once.
void ShowAward(const AwardUIFormData& data);

// Pays all that is owed. The popup calls it on closing, and credits nothing itself; so does the next start.
void SettleAwards();

}  // namespace Lumenfall
