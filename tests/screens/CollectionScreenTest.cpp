/*
 * Plays the collection book and the re-roll of an awarded piece through their screens, then
 * compares what is shown with the state behind it. A test awards a piece or records entries in the
 * book, taps through the popups and reads back texts, diamonds and bag cells. Popups are closed
 * before the next screen is used. Several tests end with a restart, which shows that the result
 * was saved and not just displayed.
 */
#include "screens/FurnaceScreens.h"
#include "shell/GameEntry.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/reward/AwardLedger.h"
#include "ui/equip/EquipItemView.h"
#include "ui/slots/Slot.h"

namespace Lumenfall {
namespace {

using testing::IsEmpty;

constexpr int kDawnbringer = 10105001;  // Quality 5.
constexpr int kFirstReward = 100;

class CollectionBookForm : public FurnaceScreens {
 protected:
  // As a box does: the piece is in the bag and the reward popup shows it.
  int64_t Award(int rowId, int level) {
    const int64_t id = GivePiece(rowId, level);
    ShowAward({.Data = GameEntry::Equip->GetEquip(id)});
    player.WaitFor("AwardUIForm");
    player.Advance(1);
    return id;
  }
  void OpenBook() {
    player.Tap("illstratedBtn");
    player.WaitFor("IllustratedUIForm/tipsText");
    player.Advance(0.5f);
  }
  void CloseBook() {
    player.Tap("IllustratedUIForm/Frame/Close");
    player.Advance(0.5f);
  }
  // Looked up on each call and not kept, so it also serves after KillAndRestart().
  CollectionBook& Book() const { return GameEntry::MyGameData->Book(); }
  int AllMilestonesPay() const {
    int total = 0;
    // Reward ids have to run from 1 without a gap, because the sum ends at the first id that has
    // no row.
    for (int id = 1; const DRCarteReward* row = FindRow<DRCarteReward>(id); ++id) total += row->GemNum;
    return total;
  }
};

TEST_F(CollectionBookForm, AMilestoneIsPaidOnceAndTheBookMovesOnToTheNext) {
  Award(kDawnbringer, 10);
  CloseAward();
  OpenBook();
  EXPECT_EQ(player.TextOf("IllustratedUIForm/tipsText"), "A reward is waiting!");
  EXPECT_TRUE(player.Shows("IllustratedUIForm/Entry")) << "the collected entry is shown";

  player.Tap("IllustratedUIForm/diamond");
  EXPECT_FALSE(player.Shows("IllustratedUIForm/diamond"));
  // Claiming brings up an award popup of its own.
  CloseAward();
  EXPECT_EQ(Diamonds(), kFirstReward);
  // One entry is collected and two are wanting, so the next milestone stands at three.
  EXPECT_EQ(player.TextOf("IllustratedUIForm/tipsText"), "2 more for the next reward");

  CloseBook();
  // The same three checks after a restart: the claim has to be in the save, or the diamond would
  // be on offer again.
  KillAndRestart();
  OpenBook();
  EXPECT_FALSE(player.Shows("IllustratedUIForm/diamond"));
  EXPECT_EQ(player.TextOf("IllustratedUIForm/tipsText"), "2 more for the next reward");
  EXPECT_EQ(Diamonds(), kFirstReward);
}

TEST_F(CollectionBookForm, OnceEveryMilestoneIsClaimedTheBookIsCompleteAndOffersNothing) {
  for (const DREquipment& row : GameEntry::MyCDT->Equipment) {
    // Recorded straight into the book, so no piece takes up a bag cell and no award popup opens.
    // Only rows of top quality are entered.
    if (row.Quality == kTopQuality) Book().Record(EquipModel{.CfgId = row.Id(), .Level = 10});
  }
  OpenBook();
  // Each claim brings the next milestone forward, so the diamond stays until the last one is paid.
  while (player.Shows("IllustratedUIForm/diamond")) {
    player.Tap("IllustratedUIForm/diamond");
    CloseAward();
  }
  EXPECT_EQ(player.TextOf("IllustratedUIForm/tipsText"), "Every reward has been claimed.");
  EXPECT_EQ(Diamonds(), AllMilestonesPay());
  EXPECT_FALSE(Book().CanClaim());

  CloseBook();
  KillAndRestart();
  OpenBook();
  EXPECT_FALSE(player.Shows("IllustratedUIForm/diamond"));
  EXPECT_EQ(player.TextOf("IllustratedUIForm/tipsText"), "Every reward has been claimed.");
}

TEST_F(CollectionBookForm, AnAwardIsReRolledOnceIntoATopPieceOfItsLevel) {
  const int64_t old = Award(kDawnbringer, 20);
  player.Tap("AwardUIForm/randomEquip");
  player.WaitFor("RefreshEquipmentUIForm/Accept");
  player.Tap("RefreshEquipmentUIForm/Accept");
  player.WaitFor("AwardUIForm");
  player.Advance(1);

  EXPECT_FALSE(player.Shows("AwardUIForm/randomEquip")) << "no second re-roll";
  EXPECT_EQ(Piece(old), nullptr);
  std::vector<int64_t> pieces;
  for (const int64_t id : BagIds()) {
    // An empty cell reads as 0. Exactly one id left means that the new piece replaced the old one
    // and did not join it.
    if (id) pieces.push_back(id);
  }
  ASSERT_EQ(pieces.size(), 1u);
  const int64_t rolled = pieces[0];
  EXPECT_EQ(Piece(rolled)->Level, 20);
  EXPECT_EQ(GameEntry::Equip->GetQuality(*Piece(rolled)), kTopQuality);
  CloseAward();
  // The entry outlives its piece, which the re-roll has removed.
  EXPECT_NE(Book().Find(kDawnbringer), nullptr) << "the book keeps the awarded row";

  KillAndRestart();
  EXPECT_TRUE(InBag(rolled));
  EXPECT_THAT(Misplaced(), IsEmpty());
}

TEST_F(CollectionBookForm, AReRollThatCannotMakeItsPieceLeavesTheAwardInItsCellOnScreenToo) {
  const int64_t old = Award(kDawnbringer, 20);
  // Of a level that the tables no longer make, as from an older save.
  GameEntry::Equip->GetEquip(old)->Level = 15;
  // Allowed before the tap that raises it, since the failed roll is meant to log this error.
  player.AllowError("no MainAttribute row");
  player.Tap("AwardUIForm/randomEquip");
  player.WaitFor("RefreshEquipmentUIForm/Accept");
  player.Tap("RefreshEquipmentUIForm/Accept");
  player.Advance(1);
  EXPECT_FALSE(player.Shows("RefreshEquipmentUIForm"));
  // The first cell must still hold the old id in the state, and the next check asks the same of
  // the view, which could have lost the piece on its own.
  EXPECT_EQ(BagIds().at(0), old);
  EXPECT_EQ(EquipItemView::PieceOf(player.Find(BagCell(0)).Require<Slot>().GetItem()), GameEntry::Equip->GetEquip(old));
  EXPECT_THAT(Misplaced(), IsEmpty());
}

TEST_F(CollectionBookForm, APieceThatLeftTheBagIsNotReRolled) {
  const int64_t old = Award(kDawnbringer, 20);
  player.Tap("AwardUIForm/randomEquip");
  player.WaitFor("RefreshEquipmentUIForm/Accept");
  // Dismantled while the offer is open.
  GameEntry::Bag->RemoveEquip(old);
  // The piece has to go from both places, the bag that lists its id and the equipment that holds
  // its data.
  GameEntry::Equip->RemoveEquip(old);
  player.Tap("RefreshEquipmentUIForm/Accept");
  EXPECT_EQ(Toast(), "That piece is no longer in your bag.");
  // Every cell is empty, so accepting the stale offer made no new piece either.
  EXPECT_THAT(BagIds(), testing::Each(0));
  EXPECT_FALSE(player.Shows("AwardUIForm"));
}

}  // namespace
}  // namespace Lumenfall
