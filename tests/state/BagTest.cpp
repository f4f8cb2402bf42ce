/*
 * Works the bag in a started game and kills and restarts it to see what was kept. The cells refer
 * to pieces by id while the pieces belong to the equipment component, so getting rid of one takes
 * a removal from each. Messages are looked at after a frame, and a call to Heard whose result is
 * unused clears what earlier steps have sent.
 */
#include "framework/save/SaveError.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/HeroMessages.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {
namespace {

constexpr int kPlainSword = 10101001;
constexpr int kGoodSword = 10102001;
constexpr int kPlainHat = 10301001;
constexpr int kGoodHat = 10302001;
constexpr int kFineHat = 10303001;

struct Bag : StateTest {
  BagComponent& Cells() const { return *GameEntry::Bag; }

  // Of the first six cells.
  std::vector<int> Rows() const {
    // An empty cell reads as 0, and the list is cut to six entries to keep expectations short.
    std::vector<int> rows;
    for (const BagItemModel& cell : Cells().GetAllItems()) rows.push_back(cell.EquipModel ? cell.EquipModel->CfgId : 0);
    rows.resize(6);
    return rows;
  }

  // Ends because each new piece takes up an empty cell.
  void Fill() {
    while (Cells().HasEmptyGrid()) Cells().AddEquip(kPlainSword, 1);
    Frames();
  }
};

TEST_F(Bag, ANewPieceTakesTheFirstEmptyCellAndSaysWhich) {
  Start();
  EXPECT_EQ(Cells().GetBagItems().size(), 18u);
  EXPECT_EQ(Cells().GetEquipCount(), 0);
  std::vector<int> changed;
  Tracked owner;
  GameEntry::Event->Subscribe<BagChangedEventArgs>(
      &owner, [&](const BagChangedEventArgs& message) { changed.push_back(message.Index); });
  for (int i = 0; i < 4; ++i) Cells().AddEquip(kPlainSword, 1);
  const int64_t first = Cells().GetBagItems()[0].ItemId;
  const int64_t fourth = Cells().GetBagItems()[3].ItemId;
  // Frees cell 3 and then deletes the piece itself. The expected list shows that the removal sends
  // no BagChangedEventArgs: 0 to 3 are the first four pieces, the last 3 is the hat.
  Cells().RemoveEquip(fourth);
  GameEntry::Equip->RemoveEquip(fourth);
  Frames();
  Heard<RequestCheckTrainRedPointTipEventArgs>();
  const int64_t id = Cells().AddEquip(kGoodHat, 1);
  Frames();
  EXPECT_THAT(changed, ElementsAre(0, 1, 2, 3, 3));
  EXPECT_EQ(Cells().GetBagItems()[3].ItemId, id);
  EXPECT_EQ(Heard<RequestCheckTrainRedPointTipEventArgs>(), 1);

  KillAndRestart();
  EXPECT_EQ(Cells().GetBagItems()[0].ItemId, first);
  EXPECT_EQ(GameEntry::Equip->GetEquip(id)->CfgId, kGoodHat);
}

TEST_F(Bag, AFullBagMakesNothing) {
  Start();
  Fill();
  // The number of stored records shows that a refused piece leaves nothing behind in the save.
  const size_t records = Store().Keys().size();
  // An id of 0 means that no piece was made.
  EXPECT_EQ(Cells().AddEquip(kGoodHat, 1), 0);
  // Created with false, so it exists without a record of its own and can be offered to the bag by
  // id.
  const EquipRef loose = GameEntry::Equip->CreateEquip(kGoodHat, 1, false);
  EXPECT_FALSE(Cells().AddEquip(loose->Id));
  Frames();
  EXPECT_EQ(Store().Keys().size(), records);
}

TEST_F(Bag, RemovingWhatIsNotThereChangesNothingButTheRedDot) {
  Start();
  Cells().AddEquip(kPlainSword, 1);
  Frames();
  Heard<BagBatchRemoveEventArgs>();
  Heard<RequestCheckTrainRedPointTipEventArgs>();
  Cells().RemoveEquip(std::vector<int64_t>{12345, 678});
  Frames();
  EXPECT_EQ(Heard<BagBatchRemoveEventArgs>(), 0);
  // The red dot check is requested even though nothing was removed.
  EXPECT_EQ(Heard<RequestCheckTrainRedPointTipEventArgs>(), 1);
  EXPECT_EQ(Cells().GetEquipCount(), 1);
}

TEST_F(Bag, CellsOutsideTheBagAreRefused) {
  Start();
  const int64_t id = Cells().AddEquip(kPlainSword, 1);
  const EquipRef loose = GameEntry::Equip->CreateEquip(kGoodHat, 1, false);
  // The cells run from 0 to 17, so 18 is the first one past the end. Neither placing nor swapping
  // may touch them.
  for (const int index : {-1, 18, 1000}) {
    EXPECT_FALSE(Cells().AddEquipDirectly(loose->Id, index));
    Cells().Swap(id, index);
  }
  EXPECT_FALSE(Cells().AddEquipDirectly(id, 5));  // Already in cell 0.
  const int64_t other = Cells().AddEquip(kPlainHat, 1);
  // Both pieces already lie in the bag, so the replacement leaves each in its cell.
  Cells().ReplaceEquip(other, id);
  Frames();
  EXPECT_EQ(Cells().GetBagItems()[1].ItemId, other);
  EXPECT_EQ(Cells().GetBagItems()[0].ItemId, id);
  EXPECT_EQ(Cells().GetEquipCount(), 2);
}

// A save whose bag had another number of cells: every piece ends in one of the bag's 18, or the save is refused.
TEST_F(Bag, OneKeptWithOtherCellsLoadsWithEveryPieceInACellThatExists) {
  // From 24 cells, the piece in cell 1 stays, while those in 19 and 23 have lost their cells and
  // take the first empty ones, 0 and 2. From 20 full cells, two pieces would have no place, so the
  // start is refused.
  struct Case {
    int cells;
    std::vector<int> filled;  // The cells that hold a piece.
    std::vector<int> after;   // Where they lie after the start, in the same order; empty when refused.
  };
  const Case cases[] = {
      {12, {0, 11}, {0, 11}},
      {24, {1, 19, 23}, {1, 0, 2}},
      {20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}},
  };
  Start();
  for (const Case& c : cases) {
    BagData bag{.BagItems = std::vector<BagItemData>(c.cells)};
    std::vector<int64_t> pieces;
    for (const int cell : c.filled) {
      // Created with true, so that the piece is kept and its id still leads to it after the
      // restart.
      pieces.push_back(GameEntry::Equip->CreateEquip(kPlainSword, 1, true)->Id);
      bag.BagItems[cell].ItemId = pieces.back();
    }
    Store().SetObject(BagData::kKey, bag);
    Frames();
    if (c.after.empty()) {
      // Killing and starting are separate here so that the throw can be tied to the start. This
      // case has to come last, since another round would need a running game.
      Kill();
      EXPECT_THROW(Start(), SaveError) << c.cells;
      EXPECT_THAT(TakeErrors(), IsEmpty());
      continue;
    }
    KillAndRestart();
    ASSERT_EQ(Cells().GetBagItems().size(), BagData::kCellCount) << c.cells;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(Cells().GetBagItems()[c.after[i]].ItemId, pieces[i]) << c.cells;
    }
    EXPECT_EQ(Cells().GetEquipCount(), static_cast<int>(pieces.size())) << c.cells;
    // Takes the pieces out of the bag and deletes them, so that the next case starts without
    // leftovers.
    Cells().RemoveEquip(std::vector<int64_t>(pieces));
    GameEntry::Equip->RemoveEquip(pieces);
    Frames();
  }
}

TEST_F(Bag, ASortPutsTheBestFirstAndSurvivesAKill) {
  // A second hat of quality 2, added before the start so that the game reads it, shows how two
  // pieces of equal quality and location are ordered.
  tables["Equipment"].push_back({{"Id", "10302002"}, {"Quality", "2"}, {"Location", "3"}, {"MainAttribute", "Hp"}});
  Start();
  for (const int row : {kPlainHat, kGoodHat, kFineHat, 10302002, kGoodSword}) Cells().AddEquip(row, 1);
  const int64_t first = Cells().GetBagItems()[0].ItemId;
  // Leaves cell 0 empty, a gap that the sort has to close.
  Cells().RemoveEquip(first);
  GameEntry::Equip->RemoveEquip(first);
  Frames();
  Heard<BagSortEventArgs>();
  Cells().SortEquip();
  Frames();
  // Quality comes first. Within quality 2 the sword precedes the hats, and row 10302002 precedes
  // 10302001 although it was added later, so the order of arrival does not decide.
  const std::vector<int> sorted{kFineHat, kGoodSword, 10302002, kGoodHat, 0, 0};
  EXPECT_EQ(Rows(), sorted);
  EXPECT_EQ(Heard<BagSortEventArgs>(), 1);

  KillAndRestart();
  EXPECT_EQ(Rows(), sorted);
}

}  // namespace
}  // namespace Lumenfall
