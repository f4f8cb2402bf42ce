#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/reward/RewardFormData.h"

namespace Lumenfall {

// What holds after every step of play: each piece is in exactly one place, no currency is below zero, and the screens
// that are up show what the records hold (the top bar's gold and diamonds, each bag's count). Gives one line for each
// breach; empty before start-up is over.
std::vector<std::string> BrokenInvariants();

class KeyValueStore;

// What the player is owed at an instant, as the save holds it: the gold and diamonds in the purse together with those
// on show in a reward popup, an offline offer that is neither claimed nor forfeited, and each adventure still in its
// first step, which cost its hero power and has not yet given anything for it.
struct OwedAccount {
  struct FirstStep {
    int slot;
    int hero;
    int power;
    int maxPower;
  };

  struct Hero {
    int power;
    bool busy;
  };

  double gold = 0;
  int64_t diamonds = 0;
  bool rewardOnShow = false;
  std::optional<OffLineRewardUIFormData> offline;
  std::vector<FirstStep> firstSteps;
  std::map<int, Hero> heroes;
};

OwedAccount ReadAccount(const KeyValueStore& store);

// Which debts to judge: a run in its first step can be left out where its mend is missing.
struct DebtChecks {
  bool firstSteps = true;
};

// Judges a later account against an earlier one when nothing the player did lies between them, only a kill, a quit
// or a start: each debt is paid exactly once or still owed. One line for each breach.
std::vector<std::string> UnpaidDebts(const OwedAccount& before, const OwedAccount& after, DebtChecks checks = {});

}  // namespace Lumenfall
