/*
 * Drags and taps pieces of equipment between the bag and a hero's main hand, then compares two
 * sides: the game's record and what the cells on screen show. InBag and Worn read the record,
 * Shown reads the screen. The screens follow the record through events, so a test that changes the
 * record directly lets some frames pass, and sometimes fires the event itself, before it looks at
 * a cell. Further tests cover the marks on bag cells and dismantling.
 */
#include <gmock/gmock.h>

#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/FurnaceMessages.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/bag/BagSlot.h"
#include "ui/equip/EquipItemView.h"
#include "ui/slots/Slot.h"

namespace Lumenfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kHero = 1;
constexpr int kSword = 10101001;
constexpr int kConversionTab = 0;
constexpr int kForgingTab = 2;
constexpr int kOtherPage = -1;
constexpr char kMainHand[] = "TavernView/Body/MAIN";

// The bag beside a hero's body slots, played through the pointer.
class HeroPage : public testing::Test {
 protected:
  HeroPage() {
    player.Start();
    player.TellTheStory();
  }

  // Needed before Worn(), which looks the hero up and uses the result without a check. The frames
  // give the screens time to show the chosen hero.
  void Hire() {
    GameEntry::Character->HireCharacter(kHero);
    GameEntry::Character->SetCurrentSelectedId(kHero);
    player.Frames(3);
  }
  int64_t GivePiece(int level = 1) { return player.GivePiece(kSword, level); }
  std::string BagCell(int index) const { return "TavernView/BagPanel/BagSlot[" + std::to_string(index) + "]"; }
  int64_t InBag(int index) const { return GameEntry::Bag->GetBagItems().at(index).ItemId; }
  // Gives 0 both when the hand is empty and when the hero has no entry for that part.
  int64_t Worn() const {
    for (const CharacterEquipData& part : GameEntry::Character->Get(kHero)->equipList) {
      if (part.Part == static_cast<int>(EquipType::MAIN)) return part.EquipId;
    }
    return 0;
  }
  // Reads the piece drawn in the cell, 0 for an empty one. It can differ from the record, and one
  // test relies on that.
  int64_t Shown(const std::string& cell) const {
    const EquipRef piece = EquipItemView::PieceOf(player.Find(cell).Get<Slot>()->GetItem());
    return piece ? piece->Id : 0;
  }

  TestPlayer player;
};

TEST_F(HeroPage, APieceIsWornExchangedForTheWornOneAndTakenOffAgain) {
  Hire();
  const int64_t first = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", kMainHand);
  EXPECT_EQ(Worn(), first);
  EXPECT_EQ(InBag(0), 0);

  const int64_t second = GivePiece();
  // Dropped on the worn piece itself and not on the bare slot as before. The worn piece goes to
  // cell 0, which the new one has just left.
  player.Drag(BagCell(0) + "/EquipItemView", std::string(kMainHand) + "/EquipItemView");
  EXPECT_EQ(Worn(), second);
  EXPECT_EQ(InBag(0), first);
  EXPECT_EQ(Shown(BagCell(0)), first);
  EXPECT_EQ(Shown(kMainHand), second);

  player.Drag(std::string(kMainHand) + "/EquipItemView", BagCell(5));
  EXPECT_EQ(Worn(), 0);
  EXPECT_EQ(InBag(5), second);
  EXPECT_EQ(Shown(BagCell(5)), second);
}

TEST_F(HeroPage, APieceAboveTheHerosLevelStaysInTheBag) {
  Hire();
  // Level 10 is above that of a hero just hired, so the drop is refused and neither the record nor
  // the screen changes.
  const int64_t piece = GivePiece(10);
  player.Drag(BagCell(0) + "/EquipItemView", kMainHand);
  EXPECT_EQ(Worn(), 0);
  EXPECT_EQ(InBag(0), piece);
  EXPECT_EQ(Shown(BagCell(0)), piece);
}

TEST_F(HeroPage, ATakeOffThatTheBagsRecordRefusesLeavesThePieceWorn) {
  Hire();
  // Taken off by a drag onto the cell, or by the detail popup's button, which chooses the first cell that looks free.
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "by the button" : "by a drag");
    const int64_t worn = GivePiece();
    player.Drag(BagCell(0) + "/EquipItemView", kMainHand);
    ASSERT_EQ(Worn(), worn);
    const int64_t other = GivePiece();
    // What a re-roll that could not make its piece did: only the leaving is announced, so cell 0 looks empty.
    GameEntry::Bag->RemoveEquip(other);
    GameEntry::Bag->AddEquip(other);
    player.Frames(3);
    // Makes sure of the starting point: cell 0 looks empty on screen while the record has a piece
    // there. Both ways of taking off aim at this cell.
    ASSERT_EQ(Shown(BagCell(0)), 0);

    if (byButton) {
      player.Tap(std::string(kMainHand) + "/EquipItemView");
      player.WaitFor("EquipPropertyView/btn_equip");
      player.Tap("EquipPropertyView/btn_equip");
      player.Advance(0.5f);
    } else {
      player.Drag(std::string(kMainHand) + "/EquipItemView", BagCell(0));
    }
    EXPECT_EQ(Worn(), worn);
    EXPECT_EQ(InBag(0), other);
    EXPECT_EQ(Shown(kMainHand), worn);
    // The refusal also brings the screen up to date: the cell that looked empty now shows the
    // piece that the record held all along.
    EXPECT_EQ(Shown(BagCell(0)), other);
    EXPECT_THAT(CheckPiecePlaces(*GameEntry::Setting), IsEmpty());
    // Now that the screens show the truth, the piece comes off into a cell that is free.
    player.Drag(std::string(kMainHand) + "/EquipItemView", BagCell(1));
    EXPECT_EQ(Worn(), 0);
    EXPECT_EQ(InBag(1), worn);
    // Clears the hand, the bag and the equipment data, so that the second round finds cell 0 free
    // for its first piece, as the first round did.
    GameEntry::Character->ReplaceEquip(kHero, EquipType::MAIN, 0);
    GameEntry::Bag->RemoveEquip(std::vector{worn, other});
    GameEntry::Equip->RemoveEquip(std::vector{worn, other});
    player.Frames(3);
  }
}

TEST_F(HeroPage, TheBagMarksPiecesThatBeatTheWornOneAndGreysThoseTooHighToWear) {
  Hire();
  const int64_t worn = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", kMainHand);
  ASSERT_EQ(Worn(), worn);
  const int64_t weaker = GivePiece();
  const int64_t tooHigh = GivePiece(10);
  // Sets the strength one below the worn piece's, so that the comparison does not hang on what the
  // new piece was given.
  GameEntry::Equip->GetEquip(weaker)->strength = GameEntry::Equip->GetEquip(worn)->strength - 1;
  // The strength was changed directly in the data, so the bag has to be told to draw its cells
  // anew.
  GameEntry::Event->Fire(this, RequestUpdateBagDataEventArgs::Create(this));
  player.Frames(3);
  const auto& weakerCell = player.Find(BagCell(0)).Require<BagSlot>();
  const auto& highCell = player.Find(BagCell(1)).Require<BagSlot>();
  ASSERT_EQ(Shown(BagCell(1)), tooHigh);
  EXPECT_FALSE(weakerCell.MarkedStronger());
  EXPECT_FALSE(weakerCell.Greyed());
  // The two marks are independent: a piece can beat the worn one and still be too high to wear.
  EXPECT_TRUE(highCell.MarkedStronger());
  EXPECT_TRUE(highCell.Greyed());
  // The storage page's copy of the bag marks nothing.
  EXPECT_FALSE(SceneRoot().Find("StorageView")->GetAllInChildren<BagSlot>().at(1)->MarkedStronger());
}

TEST_F(HeroPage, TheFurnacesBagGreysWhatTheOpenTabCannotTake) {
  const int64_t topped = GivePiece();
  const int64_t growing = GivePiece(10);
  // With 2 of 2 stars this piece has nothing left to gain; the other one also gets a maximum of 2
  // but keeps the stars it came with.
  GameEntry::Equip->GetEquip(topped)->MaxStar = 2;
  GameEntry::Equip->GetEquip(topped)->CurStar = 2;
  GameEntry::Equip->GetEquip(growing)->MaxStar = 2;
  const std::vector<BagSlot*> cells = SceneRoot().Find("FurnaceView")->GetAllInChildren<BagSlot>();
  // Announces the tab, lets the bag redraw and returns the state of the first three cells. The
  // third starts out empty, and an empty cell is not greyed.
  const auto greyed = [&](int tab) {
    GameEntry::Event->Fire(this, RequestCheckForgeEquipmentEventArgs::Create(tab));
    player.Frames(3);
    return std::vector<bool>{cells.at(0)->Greyed(), cells.at(1)->Greyed(), cells.at(2)->Greyed()};
  };
  // Forging takes what has stars to gain; converting with nothing chosen, what has a like piece to go with.
  EXPECT_THAT(greyed(kForgingTab), ElementsAre(true, false, false));
  EXPECT_THAT(greyed(kConversionTab), ElementsAre(true, true, false));
  // Until now the pieces of level 1 and level 10 had no partner, so both were grey. A second piece
  // of level 10 frees the first one and fills the third cell, which is not greyed either; the
  // level 1 piece stays alone.
  GivePiece(10);
  EXPECT_THAT(greyed(kConversionTab), ElementsAre(true, false, false));
  EXPECT_THAT(greyed(kOtherPage), ElementsAre(false, false, false));
}

TEST_F(HeroPage, DismantlingWithNoHeroGivesThePlainPrice) {
  ASSERT_EQ(GameEntry::Character->GetCurrentSelectedId(), 0);
  const int64_t piece = GivePiece();
  // Worked out while the piece still exists, since dismantling takes it away.
  const int worth = GameEntry::Equip->GetBreakDiamond(*GameEntry::Equip->GetEquip(piece));
  const int diamonds = GameEntry::Property->GetGem();
  // The same button is tapped twice: first to start choosing, then, with cell 0 chosen, to break
  // the piece.
  player.Tap("TavernView/BagPanel/Break");
  player.Tap(BagCell(0));
  player.Tap("TavernView/BagPanel/Break");
  EXPECT_EQ(GameEntry::Property->GetGem(), diamonds + worth);
  EXPECT_EQ(InBag(0), 0);
}

}  // namespace
}  // namespace Lumenfall
