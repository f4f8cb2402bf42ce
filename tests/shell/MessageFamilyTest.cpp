/*
 * Checks the rules that the game's message classes share: an id of their own, reuse through a
 * pool, and the release of their user data when they are given back. A tuple type lists the
 * classes, and a template runs the same observation on each, so a class added to the list is
 * checked without further code apart from the expected totals. The remaining tests look at single
 * classes whose Create or Clear has something particular about it.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "shell/messages/BagMessages.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "shell/messages/StartupMessages.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every message of the game.
using AllMessages = std::tuple<
    // Start-up and focus.
    ReadyInitiaGameDataEventArgs, ReadyInitiaGameDataFinishedEventArgs, StartInitGameDataEventArgs,
    InitiaGameDataFinishedEventArgs, RequestLoadShopUIFormDependentAssetsEventArgs,
    LoadShopUIFormDependentAssetsFinishedEventArgs, LoadIconSuccessEventArgs, OnApplicationFocusEventArgs,
    // Shop, currencies and daily gold.
    RequestOpenFreeBoxEventArgs, RequestWatchAdOpenFreeBoxEventArgs, RequestOpenCurrencyBoxEventArgs,
    RequestWatchAdRefurbishCurrencyBoxEventArgs, WatchAdRefurbishCurrencyBoxSuccessEventArgs,
    RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs, FreeBoxTimeSpeedUpSuccessEventArgs, UpdateCurrencyBoxDataEventArgs,
    CurrencyBoxPageChangedEventArgs, OpenBoxResultEventArgs, TestRequestOpenFreeBoxEventArgs, GoldChangedEventArgs,
    GemChangedEventArgs, RequestClaimDailyMoreGoldEventArgs, ClaimDailyMoreGoldSuccessEventArgs,
    // Bag, storage and their cells.
    BagChangedEventArgs, BagBatchRemoveEventArgs, BagSortEventArgs, RequestWatchAdDeblockStroageGridEventArgs,
    DeblockStroageGridSuccessEventArgs, EquipmentTakeOnEventArgs, EquipmentTakeOffEventArgs,
    RequestUpdateBagDataEventArgs, RequestUpdateOtherBagUIDataEventArgs, RequestUpdateUIDataEventArgs,
    BagSlotOnSelectEventArgs, OnBagSortEventArgs, InBagSwapEventArgs, BreakEventArgs, EnableBreakModelEventArgs,
    DisableBreakModelEventArgs, RequestDisableBreakModelEventArgs, RequestUpdateStroageUIDataEventArgs,
    StroageOnSelectedEventArgs, SelectStroagePageIndexEventArgs,
    // Heroes, talents and training.
    RequestAddEquipToTrainEventArgs, AddSuitEquipToTrainSuccessEventArgs, ClieckAddSuitButtonEventArgs,
    ClickedTrainEquipFieldEventArgs, RequestCheckTrainRedPointTipEventArgs, RequestCallHeroEventArgs,
    CharacterHiredEventArgs, CharacterSelectedEventArgs, UpdateCharacterDataEventArgs,
    RequestUpgradeTalentSkillRankEventArgs, UpgradeTalentSkillSuccessEventArgs, RequestWatchAdResetTalentDataEventArgs,
    ResetCharacterTalentDataSuccessEventArgs, RequestCheckRedPointTipEventArgs,
    // Battle.
    RequestSelectHeroGoToBattleEventArgs, RequestChapterUnLockEventArgs, OnBattleSpeedUpTimeEventArgs,
    BattleRefreshTowerEventArgs, GetBattleRewardEventArgs, RequestCloseAreaUIFormEventArgs,
    // Main view and guides.
    MainViewChangedEventArgs, RequestMainRedPointTipEventArgs, RequestCloseTutorialUIFromEventArgs,
    RequestOpenBoxTutorialUIFromEventArgs, RequestCloseAwardTutorialUIFromEventArgs,
    RequestOpenEquipTutorialUIFromEventArgs, RequestWearEquipTutorialUIFromEventArgs,
    // Furnace.
    ChangeForgeUIFormEventArgs, AddForgeSlotEquipmentEventArgs, RemoveForgeSlotEquipmentEventArgs,
    SwapForgeSlotEquipmentEventArgs, RequestSelectedEquipmentToForgeEventArgs, RequestCancelEquipmentToForgeEventArgs,
    RequestCheckForgeEquipmentEventArgs>;

// Decided at compile time, so that classes without the member can go through the same template.
template <class Message>
concept CarriesUserData = requires(Message message) {
  message.UserData;
};

// What one class shows of the shared rules.
struct Observed {
  int id;
  bool idMatches;
  bool reused;
  bool userData;
  bool userDataReleased;
};

// Creates a message, lets it go and creates another, which must be the same object taken back from
// the pool. The results are collected here and judged by the test, so a failure can name the
// message's position.
template <class Message>
Observed Observe() {
  // The last flag starts as true, so a class without user data passes that check.
  Observed seen{Message::EventId, false, false, CarriesUserData<Message>, true};
  Message* first = nullptr;
  {
    auto message = Message::Create();
    seen.idMatches = message->Id() == Message::EventId;
    // Kept for comparing addresses; it is not dereferenced once the message has been given back.
    first = message.get();
  }
  auto again = Message::Create();
  seen.reused = again.get() == first;
  if constexpr (CarriesUserData<Message>) {
    // Its use count shows whether the message still holds a copy: 2 while it is stored in
    // UserData, and 1 again once the message has let go.
    const auto sender = std::make_shared<int>(7);
    again->UserData = sender;
    // Has to come before the check, as giving the message back is what releases the data. The
    // Create that follows then looks for leftovers in a message from the pool.
    again.reset();
    // Given back, the message holds nothing of the game.
    seen.userDataReleased = sender.use_count() == 1 && !Message::Create()->UserData.has_value();
  }
  return seen;
}

TEST(MessageFamily, EveryClassFollowsTheSharedRules) {
  // The tuple's elements serve only to carry their types. A braced list is evaluated from left to
  // right, so "message 0" in a failure is the first class in AllMessages.
  const auto observed =
      std::apply([](auto... tag) { return std::vector<Observed>{Observe<decltype(tag)>()...}; }, AllMessages{});
  // Goes up with each class added to AllMessages.
  ASSERT_EQ(observed.size(), 77u);

  std::set<int> ids;
  int withUserData = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    const Observed& seen = observed[i];
    ids.insert(seen.id);
    withUserData += seen.userData ? 1 : 0;
    EXPECT_TRUE(seen.idMatches) << "message " << i;
    EXPECT_TRUE(seen.reused) << "message " << i << " was not taken back from the pool";
    EXPECT_TRUE(seen.userDataReleased) << "message " << i << " kept its user data after being given back";
  }
  // A set drops duplicates, so a shared id makes it smaller than the list.
  EXPECT_EQ(ids.size(), observed.size()) << "two classes share an id";
  // The other 8 of the 77 have no UserData. This number changes too when a class that carries it
  // is added.
  EXPECT_EQ(withUserData, 69);
}

TEST(MessageFamily, CreateTakesUserDataFirstThenThePayloadInOrder) {
  const int sender = 0;
  // Three different numbers, so that two swapped fields would show.
  auto box = RequestOpenCurrencyBoxEventArgs::Create(&sender, 1, 3, 2);
  EXPECT_TRUE(Holds(box->UserData, &sender));
  EXPECT_EQ(std::tie(box->CurrencyType, box->GradeRank, box->Index), std::tuple(1, 3, 2));

  // Without user data the payload comes first: the new total, then the change.
  auto gold = GoldChangedEventArgs::Create(150.0, 50.0);
  EXPECT_EQ(std::tie(gold->Gold, gold->DeltaGold), std::tuple(150.0, 50.0));

  // Here the name comes first and the user data after it.
  auto atlas = LoadIconSuccessEventArgs::Create(std::string("Heroes"), &sender);
  EXPECT_EQ(atlas->AtlasName, "Heroes");
  EXPECT_TRUE(Holds(atlas->UserData, &sender));

  auto focus = OnApplicationFocusEventArgs::Create(&sender, true);
  EXPECT_TRUE(focus->Focus);
}

TEST(MessageFamily, AMessageTakenAgainCarriesOnlyWhatCreateSets) {
  RequestOpenCurrencyBoxEventArgs* first = nullptr;
  {
    // The inner scope gives the message back at its end, so that the next Create can take it
    // again.
    auto box = RequestOpenCurrencyBoxEventArgs::Create(std::any(5), 1, 3, 2);
    first = box.get();
  }
  auto box = RequestOpenCurrencyBoxEventArgs::Create(std::any(6), 1);
  // With a different object the check below would prove nothing, so the test stops here.
  ASSERT_EQ(box.get(), first);
  // The arguments left out must read 0, not the 3 and 2 of the earlier use.
  EXPECT_EQ(std::tie(box->CurrencyType, box->GradeRank, box->Index), std::tuple(1, 0, 0));
}

TEST(MessageFamily, TheBatchRemovalOwnsItsListAndNeverLosesIt) {
  std::vector<int> indices{4, 9};
  auto removal = BagBatchRemoveEventArgs::Create(indices);
  // Added after Create, so 12 would turn up in the message if it shared the caller's list.
  indices.push_back(12);
  EXPECT_THAT(removal->RemoveIndexList, ElementsAre(4, 9));
  // The list stays usable after Clear; it is merely empty.
  removal->Clear();
  EXPECT_THAT(removal->RemoveIndexList, IsEmpty());
}

TEST(MessageFamily, ClearingTheTabChangeKeepsTheTab) {
  auto change = MainViewChangedEventArgs::Create(3, std::any(1));
  // Clear drops the user data but leaves the index at 3, so a cleared message still names its last
  // tab.
  change->Clear();
  EXPECT_EQ(change->Index, 3);
  EXPECT_FALSE(change->UserData.has_value());
}

}  // namespace
}  // namespace Lumenfall
