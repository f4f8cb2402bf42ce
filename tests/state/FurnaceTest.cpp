/*
 * Runs the furnace, income and gold-offer side of GameDataComponent against real components and
 * small tables. Each test starts a game, sends requests or calls methods, lets frames pass and
 * reads the result from the bag, the purse, the notices heard and the popups taken. Most then kill
 * and restart the game, so a result counts only if it was already stored. A piece is in the bag,
 * in a slot or waiting in the furnace list, and the tests follow it from one to the next.
 */
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "state/GameDataComponent.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/reward/AwardLedger.h"

namespace Lumenfall {
namespace {

// Type 1, quality 1, number 1: 10000000 + 100000 + 1000 + 1.
constexpr int kPlainSword = 10101001;

struct Furnace : StateTest {
  GameDataComponent& Game() const { return *GameEntry::MyGameData; }
  BagComponent& Bag() const { return *GameEntry::Bag; }

  int64_t InBag(int row = kPlainSword) {
    const int64_t id = Bag().AddEquip(row, 1);
    Frames();
    return id;
  }
  void FillBag() {
    while (Bag().HasEmptyGrid()) Bag().AddEquip(kPlainSword, 1);
    Frames();
  }
  // Both removals are needed: taking the piece out of the bag alone would leave a record that lies
  // nowhere, which the check of piece places reports.
  void FreeACell() {
    const int64_t id = Bag().GetBagItems()[0].ItemId;
    Bag().RemoveEquip(id);
    GameEntry::Equip->RemoveEquip(id);
    Frames();
  }
};

TEST_F(Furnace, APieceInASlotLeavesTheBagAndReturnsAtTheNextStart) {
  Start();
  SendQueued(MainViewChangedEventArgs::Create(MainPage::kFurnace));
  const int64_t id = InBag();
  Game().AddEquipmentCache(id, 0);
  // The repeated call for the same piece and slot is announced again, but the piece is still held
  // once.
  Game().AddEquipmentCache(id, 0);
  Frames();
  EXPECT_EQ(Heard<RequestCheckForgeEquipmentEventArgs>(), 2);
  EXPECT_FALSE(Bag().HasEquipment(id));
  EXPECT_EQ(Game().ForgeLevel(), 1);
  EXPECT_EQ(Game().ForgeQuality(), 1);
  KillAndRestart();
  EXPECT_TRUE(Bag().HasEquipment(id));
  EXPECT_FALSE(Game().HasEquipmentIdInCache(id));
  EXPECT_EQ(Game().ForgeLevel(), std::nullopt);
}

TEST_F(Furnace, APieceTakenBackIntoAFullBagWaitsForACell) {
  Start();
  const int64_t id = InBag();
  Game().AddEquipmentCache(id, 1);
  FillBag();
  // The call succeeds although the bag is full: the slot is emptied and the piece stays in the
  // furnace list until a cell is free.
  EXPECT_TRUE(Game().RemoveEquipmentCache(id, 1));
  Frames();
  EXPECT_TRUE(Game().HasEquipmentIdInCache(id));
  EXPECT_EQ(Game().ForgeLevel(), std::nullopt);  // It is in no slot.
  KillAndRestart();
  // The wait outlasts a restart, because the bag is still full.
  EXPECT_TRUE(Game().HasEquipmentIdInCache(id));
  FreeACell();
  Frames();
  EXPECT_TRUE(Bag().HasEquipment(id));
  EXPECT_FALSE(Game().HasEquipmentIdInCache(id));
  KillAndRestart();
  EXPECT_TRUE(Bag().HasEquipment(id));
}

TEST_F(Furnace, ADeletedPieceLeavesTheListWithoutComingBack) {
  Start();
  const int64_t id = InBag();
  Game().AddEquipmentCache(id, 2);
  GameEntry::Equip->RemoveEquip(id);
  // The first call clears the slot although the record is gone; the second finds nothing there and
  // returns false.
  EXPECT_TRUE(Game().RemoveEquipmentCache(id, 2));
  EXPECT_FALSE(Game().RemoveEquipmentCache(id, 2));
  Frames();
  EXPECT_FALSE(Bag().HasEquipment(id));
  EXPECT_FALSE(Game().HasEquipmentIdInCache(id));
}

TEST_F(Furnace, AConversionDrawsTheTargetQualityAndFailsWithoutCost) {
  Start();
  // TransformCost 4 of level 1 times TransformCostRate 2 of quality 2 gives 8; there is no row for
  // level 7, hence no cost at all.
  EXPECT_EQ(Game().GetTransformConsumeDiamondCount(1, 2), 8);
  EXPECT_EQ(Game().GetTransformConsumeDiamondCount(7, 2), std::nullopt);
  // The target comes from the TransformQualityRate of quality 1, which names only quality 2.
  ASSERT_TRUE(Game().StartTransformEquipment(1, 1));  // Quality 1 turns into quality 2.
  EXPECT_THAT(TakePopups(), ElementsAre("AwardUIForm"));
  const EquipRef made = GameEntry::Equip->GetEquip(Bag().GetBagItems()[0].ItemId);
  EXPECT_EQ(GameEntry::Equip->GetQuality(*made), 2);

  EXPECT_FALSE(Game().StartTransformEquipment(1, 9));
  EXPECT_FALSE(Game().StartTransformEquipment(0, 2));  // Nothing of quality 3 shows at level 0.
  EXPECT_EQ(TakeErrors().size(), 2u);
  FillBag();
  // A full bag refuses without logging an error, or TearDown would fail on it.
  EXPECT_FALSE(Game().StartTransformEquipment(1, 1));
  EXPECT_THAT(TakePopups(), IsEmpty());
}

TEST_F(Furnace, IncomeSumsTheHeroesFurthestChapters) {
  tables["Stage"] = {{{"Id", "1"}, {"LevelGold", "5"}},
                     {{"Id", "2"}, {"LevelGold", "10"}, {"LeaveGoldAdd", "0.5"}},
                     {{"Id", "3"}, {"LevelGold", "20"}, {"LeaveGoldAdd", "1.5"}}};
  Start();
  // Without a hero the income is 1, not 0.
  EXPECT_EQ(Game().GetGoldIncome(), 1);
  Send(RequestCallHeroEventArgs::Create({}, 1));
  Send(RequestCallHeroEventArgs::Create({}, 2));
  GameEntry::Character->SetCharacterChapterData(1, 2, 3);
  GameEntry::Character->SetCharacterChapterData(2, 3, 7);
  EXPECT_EQ(Game().GetGoldIncome(), 41);
}

TEST_F(Furnace, OfflineGoldIsOfferedOnlyAfterLongEnoughAway) {
  Start();
  KillAndRestart(7200);
  EXPECT_THAT(TakePopups(), IsEmpty());  // Nobody has been recruited.
  // Written straight to the store, this makes the offer possible without recruiting anyone.
  Store().SetString(GameDataComponent::kOffLineKey, "1");
  Frames();
  // OfflineGoldMinTime is 300, so 299 s brings no offer and 300 s does.
  KillAndRestart(299);
  EXPECT_THAT(TakePopups(), IsEmpty());
  KillAndRestart(300);
  EXPECT_THAT(TakePopups(), ElementsAre("OffLineRewardUIForm"));
  KillAndRestart();  // Neither claimed nor forfeited, so it is still owed.
  EXPECT_THAT(TakePopups(), ElementsAre("OffLineRewardUIForm"));
  ForfeitOfflineGold();
  Frames();
  KillAndRestart();
  EXPECT_THAT(TakePopups(), IsEmpty());
}

TEST_F(Furnace, DailyGoldIsPaidOnceForEachVideo) {
  Start();
  Send(RequestClaimDailyMoreGoldEventArgs::Create({}, 60));
  EXPECT_EQ(Heard<ClaimDailyMoreGoldSuccessEventArgs>(), 1);
  EXPECT_THAT(TakePopups(), ElementsAre("AwardUIForm"));
  EXPECT_EQ(Game().DailyMoreGoldClaimCount(), 1);
  Send(RequestClaimDailyMoreGoldEventArgs::Create({}, 40));  // Without a practical limit in a day.
  // Heard gives the count since it was last read, so the second claim gives 1 again, not 2.
  EXPECT_EQ(Heard<ClaimDailyMoreGoldSuccessEventArgs>(), 1);
  KillAndRestart();  // The popups that pay never closed.
  // The starting 1000 plus 60 and 40. Both payments were still owed at the kill and were made at
  // the next start; the restart after that must not pay them again.
  EXPECT_EQ(GameEntry::Property->GetGold(), 1100);
  KillAndRestart();
  EXPECT_EQ(GameEntry::Property->GetGold(), 1100);
  EXPECT_EQ(Game().DailyMoreGoldClaimCount(), 2);

  // A video that fails neither announces a claim nor uses one up.
  android.VideoAnswer = CallBackStatus::CALL_FALIED;
  Send(RequestClaimDailyMoreGoldEventArgs::Create({}, 60));
  EXPECT_EQ(Heard<ClaimDailyMoreGoldSuccessEventArgs>(), 0);
  EXPECT_EQ(Game().DailyMoreGoldClaimCount(), 2);
}

}  // namespace
}  // namespace Lumenfall
