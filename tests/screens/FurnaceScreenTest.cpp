/*
 * Plays the three furnace tabs, conversion, re-forging and forging, through the pointer. A piece
 * dragged into a slot leaves the bag and is held there until the work is done, the tab or page
 * changes, or the game restarts. Most tests therefore compare the bag's ids before and after, and
 * use Misplaced to check that every piece is still in exactly one place. Prices are asked from the
 * game's own tables and functions, so the tests follow the data when it changes.
 */
#include <functional>
#include <set>

#include "engine/widgets/Button.h"
#include "screens/FurnaceScreens.h"
#include "screens/furnace/ForgePanels.h"
#include "shell/GameEntry.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipModel.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr int kFineSword = 10102001;  // Quality 2.
constexpr int kRareSword = 10103001;  // Quality 3.
constexpr char kLeft[] = "Conversion/Left/slot";
constexpr char kRight[] = "Conversion/Right/slot";
constexpr char kReForgeSlot[] = "ReForge/forgeSlot";
constexpr char kForgingSlot[] = "Forging/forgeSlot";
// These are the positions of the tab buttons, as OpenFurnaceTab uses them to build its path.
constexpr int kConversion = 0;
constexpr int kReForge = 1;
constexpr int kForging = 2;

class FurnacePage : public FurnaceScreens {
 protected:
  int ConversionCost(int level, int quality) const {
    // The result is followed without a check, so the level and quality must have a row in the cost
    // table.
    return *GameEntry::MyGameData->GetTransformConsumeDiamondCount(level, quality);
  }
  bool Interactable(const std::string& button) const { return player.Find(button).Require<Button>().Interactable(); }
  int PropertyRows(const std::string& panel) const {
    return static_cast<int>(player.FindAll(panel + "/panel_property/forgeProperty").size());
  }
  // The ids in the bag, without the empty cells.
  std::multiset<int64_t> Pieces() const {
    // A multiset keeps equal ids apart, so a piece that appears twice in the bag makes the
    // comparison fail instead of merging into one.
    std::multiset<int64_t> ids;
    for (const int64_t id : BagIds()) {
      if (id) ids.insert(id);
    }
    return ids;
  }
};

TEST_F(FurnacePage, ConvertsTwoMatchingPiecesForExactlyTheirCostAndKeepsTheResult) {
  const int64_t one = GivePiece(kFineSword, 10);
  const int64_t two = GivePiece(kFineSword, 10);
  const int cost = ConversionCost(10, 2);
  // Exactly the cost, so a balance of 0 afterwards proves that the price was taken once and in
  // full.
  SetDiamonds(cost);
  OpenPage("Furnace");
  EXPECT_FALSE(Interactable("Conversion/m_btnConfirm"));

  player.Drag(BagCell(0), kLeft);
  player.Drag(BagCell(1), kRight);
  EXPECT_EQ(player.TextOf("Conversion/Price/Number"), std::to_string(cost));
  EXPECT_THAT(Pieces(), IsEmpty()) << "held pieces leave the bag";
  player.Tap("Conversion/m_btnConfirm");
  CloseAward();

  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Piece(one), nullptr);
  EXPECT_EQ(Piece(two), nullptr);
  // The next line reads the first id, which needs a set that is not empty.
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(Piece(*Pieces().begin())->Level, 10);
  EXPECT_FALSE(Interactable("Conversion/m_btnConfirm"));
  EXPECT_THAT(Misplaced(), IsEmpty());

  const std::multiset<int64_t> after = Pieces();
  KillAndRestart();
  EXPECT_EQ(Pieces(), after);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_THAT(Misplaced(), IsEmpty());
}

TEST_F(FurnacePage, ASecondPieceOfAnotherLevelOrQualityIsRefused) {
  struct Case {
    int row;
    int level;
  };
  // Each case differs from the first piece in one thing only: level 20 against 10, or quality 3
  // against 2.
  for (const Case other : {Case{kFineSword, 20}, Case{kRareSword, 10}}) {
    SCOPED_TRACE(testing::Message() << other.row << " at " << other.level);
    GivePiece(kFineSword, 10);
    const int64_t odd = GivePiece(other.row, other.level);
    OpenPage("Furnace");
    player.Drag(BagCell(0), kLeft);
    player.Drag(BagCell(1), kRight);
    EXPECT_EQ(Toast(), "Both pieces need the same level and quality.");
    EXPECT_TRUE(InBag(odd));
    EXPECT_EQ(player.TextOf("Conversion/Price/Number"), "");
    EXPECT_FALSE(Interactable("Conversion/m_btnConfirm"));
    // Leaving the page sends the piece on the left back to the bag, so both are there to be
    // counted and removed before the next case.
    OpenPage("Shop");
    EXPECT_EQ(Pieces().size(), 2u);
    // Pieces returns its own set, so removing from the bag inside the loop does not disturb the
    // walk.
    for (const int64_t id : Pieces()) {
      GameEntry::Bag->RemoveEquip(id);
      GameEntry::Equip->RemoveEquip(id);
    }
  }
}

TEST_F(FurnacePage, TooFewDiamondsChangeNothing) {
  GivePiece(kFineSword, 10);
  GivePiece(kFineSword, 10);
  const int cost = ConversionCost(10, 2);
  // One diamond short is the nearest amount that must still be refused.
  SetDiamonds(cost - 1);
  OpenPage("Furnace");
  player.Drag(BagCell(0), kLeft);
  player.Drag(BagCell(1), kRight);
  player.Tap("Conversion/m_btnConfirm");
  EXPECT_EQ(Toast(), "You don't have enough diamonds.");
  EXPECT_EQ(Diamonds(), cost - 1);
  EXPECT_FALSE(player.Shows("AwardUIForm"));
  // Changing the tab lets go of the held pieces, so the bag must hold both originals again.
  OpenFurnaceTab(kReForge);
  EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(FurnacePage, AThirdMatchingPieceTakesTheRightHandPlace) {
  const int64_t first = GivePiece(kFineSword, 10);
  const int64_t second = GivePiece(kFineSword, 10);
  const int64_t third = GivePiece(kFineSword, 10);
  OpenPage("Furnace");
  player.Drag(BagCell(0), kLeft);
  player.Drag(BagCell(1), kRight);
  // Through the detail popup's furnace button.
  player.Tap(BagCell(2));
  player.Advance(1);
  player.WaitFor("EquipPropertyView/m_btnSelected");
  player.Tap("EquipPropertyView/m_btnSelected");
  player.Advance(1);
  // The first piece keeps its place on the left, the second is pushed back into the bag, and the
  // third is now held on the right.
  EXPECT_FALSE(InBag(first));
  EXPECT_TRUE(InBag(second));
  EXPECT_FALSE(InBag(third));
  EXPECT_THAT(Misplaced(), IsEmpty());
}

TEST_F(FurnacePage, ForgingAddsAStarForItsPriceUntilTheTopStar) {
  const int64_t id = GiveForgeablePiece(kFineSword, 10);
  OpenPage("Furnace");
  OpenFurnaceTab(kForging);
  player.Drag(BagCell(0), kForgingSlot);
  const EquipModel& piece = *Piece(id);
  // One row for the main property and one for each random property.
  EXPECT_EQ(PropertyRows("Forging"), 1 + static_cast<int>(piece.RandomProperty.size()));
  EXPECT_EQ(player.TextOf("Forging/text_level"), "Lv10");

  // Kept as a number because the piece itself changes when it is forged.
  const int stars = piece.CurStar;
  const int price = ForgePanel::ForgePrice(piece);
  EXPECT_EQ(player.TextOf("Forging/Price/Number"), std::to_string(price));
  SetDiamonds(price);
  player.Tap("Forging/btn_forge");
  EXPECT_EQ(Piece(id)->CurStar, stars + 1);
  EXPECT_EQ(Diamonds(), 0);

  SetDiamonds(1'000'000);
  while (Piece(id)->CurStar < Piece(id)->MaxStar) player.Tap("Forging/btn_forge");
  // At the top star nothing is left to buy: the rows are gone, the price reads 0 and the button is
  // off.
  EXPECT_EQ(PropertyRows("Forging"), 0);
  EXPECT_EQ(player.TextOf("Forging/Price/Number"), "0");
  EXPECT_FALSE(Interactable("Forging/btn_forge"));

  const int top = Piece(id)->MaxStar;
  KillAndRestart();
  EXPECT_TRUE(InBag(id)) << "a held piece returns at the next start";
  EXPECT_EQ(Piece(id)->CurStar, top);
  EXPECT_THAT(Misplaced(), IsEmpty());
}

TEST_F(FurnacePage, ForgingRefusesAPieceAtItsTopStar) {
  const int64_t id = GivePiece(kFineSword, 10);
  // Set directly in the state, which spares the forging and makes the outcome independent of the
  // stars the piece was rolled with.
  GameEntry::Equip->GetEquip(id)->CurStar = GameEntry::Equip->GetEquip(id)->MaxStar;
  OpenPage("Furnace");
  OpenFurnaceTab(kForging);
  player.Drag(BagCell(0), kForgingSlot);
  EXPECT_EQ(Toast(), "This piece already has all its stars.");
  EXPECT_TRUE(InBag(id));
}

TEST_F(FurnacePage, ReForgingRollsAgainForHalfTheSplitAndKeepsTheRoll) {
  const int64_t id = GivePiece(kFineSword, 10);
  OpenPage("Furnace");
  OpenFurnaceTab(kReForge);
  player.Drag(BagCell(0), kReForgeSlot);
  const int price = ReForgePanel::ReForgePrice(*Piece(id));
  EXPECT_EQ(player.TextOf("ReForge/Price/Number"), std::to_string(price));
  // The 5 extra diamonds must be left over, which tells the right price apart from simply emptying
  // the purse.
  SetDiamonds(price + 5);

  player.Tap("ReForge/btn_forge");
  EXPECT_EQ(Diamonds(), 5);
  // Copied after the roll, since the restart loads the piece anew and the two have to be compared.
  const EquipModel rolled = *Piece(id);
  OpenPage("Shop");
  EXPECT_TRUE(InBag(id));
  KillAndRestart();
  EXPECT_EQ(Piece(id)->MainProperty.Property, rolled.MainProperty.Property);
  EXPECT_EQ(Diamonds(), 5);
}

// Every way out of a holding slot, on a full bag: no piece is lost or doubled, now or after a restart.
TEST_F(FurnacePage, NoWayOutOfAHoldingSlotLosesOrDoublesAPiece) {
  // Each way is given the slot's path. The ways that leave by a tab, a page or a restart do not
  // need it.
  struct Way {
    const char* name;
    std::function<void(const std::string& slot)> take;
  };
  const std::vector<Way> ways{
      {"dragged back", [this](const std::string& slot) { player.Drag(slot, BagCell(0)); }},
      {"replaced", [this](const std::string& slot) { player.Drag(BagCell(1), slot); }},
      {"cancelled in the popup",
       [this](const std::string& slot) {
         player.Tap(slot);
         player.WaitFor("EquipPropertyView/m_btnCancel");
         player.Tap("EquipPropertyView/m_btnCancel");
       }},
      {"another tab", [this](const std::string&) { OpenFurnaceTab(kForging); }},
      {"another page", [this](const std::string&) { OpenPage("Shop"); }},
      {"a restart", [this](const std::string&) { KillAndRestart(); }},
  };
  // Forging is not in this list because it is the tab that "another tab" switches to, and staying
  // on the same tab would be no way out.
  for (const auto& [tab, slot] : {std::pair{kConversion, kLeft}, std::pair{kReForge, kReForgeSlot}}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(testing::Message() << "tab " << tab << ", " << way.name);
      // Filled to the last cell, so the cell freed by the held piece is the only room there is for
      // its return.
      FillBag(kFineSword, 10);
      const std::multiset<int64_t> pieces = Pieces();
      OpenPage("Furnace");
      // The page opens on the conversion tab, so only the other one needs a tap.
      if (tab != kConversion) OpenFurnaceTab(tab);
      player.Drag(BagCell(0), slot);
      way.take(slot);
      player.Advance(1);
      EXPECT_THAT(Misplaced(), IsEmpty());
      OpenPage("Shop");
      // Compared twice, here after the page was left and again after a restart, since a loss or a
      // double might only show once the save is loaded.
      EXPECT_EQ(Pieces(), pieces);
      KillAndRestart();
      EXPECT_EQ(Pieces(), pieces);
      EXPECT_THAT(Misplaced(), IsEmpty());
      // Clears the bag and the pieces, so the next round fills it with new ones and compares only
      // those.
      for (const int64_t id : pieces) {
        GameEntry::Bag->RemoveEquip(id);
        GameEntry::Equip->RemoveEquip(id);
      }
    }
  }
}

TEST_F(FurnacePage, APieceMovedToTheOtherSideStaysHeld) {
  const int64_t id = GivePiece(kFineSword, 10);
  OpenPage("Furnace");
  player.Drag(BagCell(0), kLeft);
  player.Drag(kLeft, kRight);
  EXPECT_EQ(player.TextOf("Conversion/Left/text_level"), "");
  EXPECT_EQ(player.TextOf("Conversion/Right/text_level"), "Lv10");
  // Moving from side to side is not a way out: the piece stays out of the bag until the page is
  // left.
  EXPECT_FALSE(InBag(id));
  EXPECT_THAT(Misplaced(), IsEmpty());
  OpenPage("Shop");
  EXPECT_TRUE(InBag(id));
}

TEST_F(FurnacePage, PiecesThatFindTheBagFullWaitForACellAcrossARestart) {
  const int64_t one = GivePiece(kFineSword, 10);
  const int64_t two = GivePiece(kFineSword, 10);
  OpenPage("Furnace");
  player.Drag(BagCell(0), kLeft);
  player.Drag(BagCell(1), kRight);
  // The two held pieces left their cells empty, and this fills those as well, so neither piece can
  // go back when the tab changes.
  FillBag(kRareSword, 10);
  OpenFurnaceTab(kReForge);
  EXPECT_FALSE(InBag(one));
  EXPECT_FALSE(InBag(two));
  // The pieces are in no bag cell, but they must still exist while they wait.
  EXPECT_NE(Piece(one), nullptr);
  EXPECT_THAT(Misplaced(), IsEmpty());

  KillAndRestart();
  EXPECT_THAT(Misplaced(), IsEmpty());
  // Two cells are freed, one for each waiting piece, and they are not neighbours, so the pieces
  // must find whatever cells are empty.
  for (const int cell : {3, 7}) {
    const int64_t taken = GameEntry::Bag->GetBagItems()[cell].ItemId;
    GameEntry::Bag->RemoveEquip(taken);
    GameEntry::Equip->RemoveEquip(taken);
  }
  player.Frames(2);
  EXPECT_TRUE(InBag(one));
  EXPECT_TRUE(InBag(two));
  EXPECT_THAT(Misplaced(), IsEmpty());
}

class LockedFurnace : public FurnaceScreens {
 protected:
  // Starts the hero at chapter 5 instead of the default 7, so chapter 5 is reached but not yet
  // passed.
  LockedFurnace() : FurnaceScreens(5) {}
};

TEST_F(LockedFurnace, ATabOpensOnlyOnceItsChapterIsPassed) {
  OpenPage("Furnace");
  OpenFurnaceTab(kReForge);
  EXPECT_EQ(Toast(), "Clear chapter 5 to unlock this.");
  EXPECT_FALSE(player.Shows("ReForge"));
  // Standing at chapter 6 means that chapter 5 is passed, which is just enough. The tab must open
  // without a restart.
  GameEntry::Character->SetCharacterChapterData(kHero, 6, 0);
  OpenFurnaceTab(kReForge);
  EXPECT_TRUE(player.Shows("ReForge"));
  EXPECT_FALSE(player.Shows("Conversion"));
}

}  // namespace
}  // namespace Lumenfall
