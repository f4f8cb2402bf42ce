/*
 * Checks that what the game shows agrees with what it has saved, and that nothing owed to the
 * player gets lost. BrokenInvariants compares the visible counters with the purse and the bag in
 * the setting store. ReadAccount condenses a store into an account of what the player has and is
 * owed, and UnpaidDebts compares an earlier account with a later one. Both checks return a
 * sentence for each breach, and an empty list means that none was found.
 */
#include "playtest/Invariants.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleRecords.h"
#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagData.h"
#include "state/character/CharacterData.h"
#include "state/property/PropertyComponent.h"
#include "state/reward/AwardLedger.h"
#include "ui/bag/BagPanel.h"
#include "ui/main/CurrencyBars.h"

namespace Lumenfall {
namespace {

template <class Behaviour>
void CollectShown(const Node& under, std::vector<const Node*>& found) {
  for (int i = 0; i < under.ChildCount(); ++i) {
    const Node& child = under.Child(i);
    // Below an inactive node nothing is shown, so its subtree is left out.
    if (!child.ActiveInHierarchy()) continue;
    if (child.Get<Behaviour>()) found.push_back(&child);
    CollectShown<Behaviour>(child, found);
  }
}

template <class Behaviour>
std::vector<const Node*> Shown() {
  std::vector<const Node*> found;
  CollectShown<Behaviour>(SceneRoot(), found);
  return found;
}

// The first text under the node that is shown and says something.
std::string ShownText(const Node& node, std::string_view name = {}) {
  // Searches depth first and looks at the node's descendants, not at a text on the node itself.
  for (const Node* child : node.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    // From the named node on, the search goes without a name and takes the first text beneath it.
    // The first node of that name decides, even if it yields nothing.
    if (!name.empty() && child->Name() == name) return ShownText(*child);
    const Text* text = child->Get<Text>();
    if (name.empty() && text && !text->GetText().empty()) return text->GetText();
    if (std::string found = ShownText(*child, name); !found.empty()) return found;
  }
  return {};
}

void CheckShown(std::string_view what, const std::string& shown, const std::string& held,
                std::vector<std::string>& breaches) {
  // A counter without any text yet is passed over, not reported as wrong.
  if (!shown.empty() && shown != held)
    breaches.push_back(fmt::format("{} shows {}, the record holds {}", what, shown, held));
}

}  // namespace

std::vector<std::string> BrokenInvariants() {
  // Without the setting component there is no record to compare with.
  if (!GameEntry::Setting) return {};
  const SettingComponent& store = *GameEntry::Setting;
  std::vector<std::string> breaches = CheckPiecePlaces(store);

  // A store that has no purse yet counts as one with default values, and the same goes for the bag
  // below.
  const PropertyData property = store.GetObject<PropertyData>(PropertyData::kKey).value_or(PropertyData{});
  if (property.gold < 0) breaches.push_back(fmt::format("the gold is {}", property.gold));
  if (property.gem < 0) breaches.push_back(fmt::format("the diamonds are {}", property.gem));
  // The saved gold goes through the bar's own Format, so both sides are written in the same way
  // before they are compared.
  for (const Node* bar : Shown<GoldBar>())
    CheckShown("the gold bar", ShownText(*bar), GoldBar::Format(property.gold), breaches);
  for (const Node* bar : Shown<GemBar>())
    CheckShown("the diamond bar", ShownText(*bar), fmt::format("{}", property.gem), breaches);

  const BagData bag = store.GetObject<BagData>(BagData::kKey).value_or(BagData{});
  // A cell with ItemId 0 holds no piece.
  const auto pieces = std::ranges::count_if(bag.BagItems, [](const BagItemData& cell) { return cell.ItemId != 0; });
  for (const Node* panel : Shown<BagPanel>()) {
    const std::string count = ShownText(*panel, "Count");
    // The slash ends the number: a bag of 1 gives '1/', which '12/40' does not start with. What
    // follows the slash is not checked.
    const std::string held = fmt::format("{}/", pieces);
    if (!count.empty() && !count.starts_with(held)) {
      breaches.push_back(fmt::format("{} counts {}, the bag holds {}", panel->Path(), count, pieces));
    }
  }
  return breaches;
}

OwedAccount ReadAccount(const KeyValueStore& store) {
  const PropertyData purse = store.GetObject<PropertyData>(PropertyData::kKey).value_or(PropertyData{});
  const Owed owed = OwedIn(store);
  // Purse and unpaid rewards are added up, so paying out does not change the sum: 100 held and 50
  // owed is 150, and so is 150 held with nothing owed.
  OwedAccount account{.gold = purse.gold + owed.gold,
                      .diamonds = purse.gem + owed.diamonds,
                      .rewardOnShow = owed.gold > 0 || owed.diamonds > 0,
                      .offline = owed.offline};
  for (const int hero :
       store.GetObject<CharacterSystemData>(CharacterSystemData::kKey).value_or(CharacterSystemData{}).characterList) {
    // A hero without a saved record gets no entry, and UnpaidDebts treats a missing entry as a
    // breach if that hero's run is owed. Any state but 0 counts as busy.
    if (const auto data = store.GetObject<CharacterData>(CharacterData::Key(hero))) {
      account.heroes[hero] = {data->power, data->state != 0};
    }
  }
  for (const auto& [slot, hero] : store.GetObject<BattleData>(BattleData::kKey).value_or(BattleData{}).battleRole) {
    const auto run = store.GetObject<BattleFinalData>(BattleFinalData::Key(slot));
    const auto data = store.GetObject<CharacterData>(CharacterData::Key(hero));
    // Keeps the runs that wait at level 0, with the hero's power at this moment, from which
    // UnpaidDebts works out what must come back.
    if (run && data && run->State == BattleFinalData::kWaiting && run->Level == 0) {
      account.firstSteps.push_back({slot, hero, data->power, data->maxPower});
    }
  }
  return account;
}

std::vector<std::string> UnpaidDebts(const OwedAccount& before, const OwedAccount& after, DebtChecks checks) {
  std::vector<std::string> breaches;
  // Gold is a double; whole amounts are added to it.
  constexpr double kGoldSlack = 0.5;
  // A gain is a breach as much as a loss. Half a coin lets rounding pass but catches a whole coin.
  if (std::abs(after.gold - before.gold) > kGoldSlack) {
    breaches.push_back(fmt::format("the gold owned and on show went from {} to {}", before.gold, after.gold));
  }
  if (after.diamonds != before.diamonds) {
    breaches.push_back(
        fmt::format("the diamonds owned and on show went from {} to {}", before.diamonds, after.diamonds));
  }
  // An offline offer may grow, or appear where there was none, but neither of its two amounts may
  // shrink and it may not vanish.
  if (before.offline && (!after.offline || after.offline->RewardGoldCount < before.offline->RewardGoldCount ||
                         after.offline->AdRewardGoldCount < before.offline->AdRewardGoldCount)) {
    breaches.push_back(fmt::format(
        "an offline offer of {} gold went {}", before.offline->RewardGoldCount,
        after.offline ? fmt::format("down to {}", after.offline->RewardGoldCount) : std::string("missing")));
  }
  // The caller can leave out the checks on unfinished runs; the money has been compared by now in
  // either case.
  if (!checks.firstSteps) return breaches;
  for (const OwedAccount::FirstStep& run : before.firstSteps) {
    // Runs are matched by slot alone, so another hero's run waiting at level 0 in the same slot is
    // reported too.
    const auto same = [&run](const OwedAccount::FirstStep& later) { return later.slot == run.slot; };
    if (std::ranges::any_of(after.firstSteps, same)) {
      breaches.push_back(
          fmt::format("slot {} still holds a run of hero {} that never finished a step", run.slot, run.hero));
    }
    const auto hero = after.heroes.find(run.hero);
    // One power comes back, up to the maximum, and power already above the maximum is not cut: 4
    // of 5 becomes 5, 5 of 5 stays 5, and 7 of 5 stays 7.
    const int owedPower = std::min(run.power + 1, std::max(run.maxPower, run.power));
    // The hero must be free again with at least that power; more is accepted. A hero missing from
    // the later account is reported as free with 0.
    if (hero == after.heroes.end() || hero->second.busy || hero->second.power < owedPower) {
      breaches.push_back(fmt::format("hero {}, whose run never finished a step, is {} with {} power, not free with {}",
                                     run.hero, hero != after.heroes.end() && hero->second.busy ? "busy" : "free",
                                     hero == after.heroes.end() ? 0 : hero->second.power, owedPower));
    }
  }
  return breaches;
}

}  // namespace Lumenfall
