/*
 * Drives the storage component through direct calls and the unlock video's message, then reads
 * cells back by flat index or by page and cell. Pieces are made through the bag and taken out
 * again before storage gets them. Most cases play a frame so that its end commits the change, then
 * kill and restart to compare what was loaded. The last case writes a record of other sizes into
 * the settings store, under the storage's own key, for the next start to read.
 */
#include "framework/save/SaveError.h"
#include "shell/messages/BagMessages.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"

namespace Lumenfall {
namespace {

// The fixture's storage: 2 pages of 4 cells, 2 open at first, 3 more per video.
constexpr int kCells = 8;

struct Storage : StateTest {
  StroageComponent& Depot() const { return *GameEntry::MyStroage; }

  // Flat order runs through page 0 first, so the fifth entry is page 1, cell 0.
  std::vector<bool> Unlocked() const {
    std::vector<bool> unlocked;
    for (int index = 0; index < kCells; ++index) unlocked.push_back(Depot().Item(index)->Deblocked);
    return unlocked;
  }

  void WatchUnlockVideo() { Send(RequestWatchAdDeblockStroageGridEventArgs::Create()); }

  // The piece comes back lying in no place; the caller puts it somewhere before playing a frame.
  int64_t NewPiece() {
    const int64_t id = GameEntry::Bag->AddEquip(10101001, 1);
    GameEntry::Bag->RemoveEquip(id);
    return id;
  }
};

TEST_F(Storage, ANewGameOpensTheFirstCells) {
  Start();
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, false, false, false, false, false, false));
  EXPECT_FALSE(Depot().DeblockedAllGrid());
  int page = 0;
  int cell = 0;
  // With 4 cells to a page, flat index 7 is page 1, cell 3.
  EXPECT_TRUE(Depot().GetStroagePosition(4 + 3, page, cell));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(cell, 3);
  // An index outside the storage also overwrites the page with -1.
  EXPECT_FALSE(Depot().GetStroagePosition(-1, page, cell));
  EXPECT_EQ(page, -1);
}

TEST_F(Storage, EachVideoOpensTheNextCellsUntilNoneIsLeftAndSurvivesAKill) {
  Start();
  WatchUnlockVideo();
  // Heard also resets its count, so each later check sees only what was fired since this one.
  EXPECT_EQ(Heard<DeblockStroageGridSuccessEventArgs>(), 1);
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, true, true, true, false, false, false));
  KillAndRestart();
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, true, true, true, false, false, false));

  // Only three are left, as many as a video opens; then two short of a full video, which still opens them.
  WatchUnlockVideo();
  EXPECT_EQ(Heard<DeblockStroageGridSuccessEventArgs>(), 1);
  EXPECT_TRUE(Depot().DeblockedAllGrid());
  KillAndRestart();
  EXPECT_TRUE(Depot().DeblockedAllGrid());
  WatchUnlockVideo();
  // With nothing left to open, the request brings no success message.
  EXPECT_EQ(Heard<DeblockStroageGridSuccessEventArgs>(), 0);
}

TEST_F(Storage, AShortUnlockStillSucceeds) {
  // 2 open cells and 5 from the first video make 7, so the second video finds a single cell left.
  tables["BagConstList"][0]["DepotUnlockNum"] = "5";
  Start();
  WatchUnlockVideo();
  WatchUnlockVideo();
  EXPECT_EQ(Heard<DeblockStroageGridSuccessEventArgs>(), 2);
  EXPECT_TRUE(Depot().DeblockedAllGrid());
}

TEST_F(Storage, PiecesGoOnlyWhereThereIsRoomAndAreNeverInTwoCells) {
  Start();
  const int64_t a = NewPiece();
  const int64_t b = NewPiece();
  const int64_t c = NewPiece();
  EXPECT_TRUE(Depot().AddEquip(a));
  EXPECT_FALSE(Depot().AddEquip(a));
  // Cell 1 is free and open; the refusal comes from the piece already lying in cell 0.
  EXPECT_FALSE(Depot().AddEquip(1, a));
  EXPECT_TRUE(Depot().AddEquip(b));
  EXPECT_FALSE(Depot().AddEquip(c));  // The open cells are full.
  EXPECT_FALSE(Depot().AddEquip(kCells, c));
  // Storage refused this piece, so the bag takes it back before the next frame.
  GameEntry::Bag->AddEquip(c);
  // Only cells 0 and 1 are open here; a swap with the locked, empty cell 5 is accepted too.
  EXPECT_TRUE(Depot().SwapEquip(0, 5));
  EXPECT_FALSE(Depot().SwapEquip(0, 0));
  EXPECT_FALSE(Depot().SwapEquip(0, kCells));
  // The swap left cell 0 empty, so there is nothing to remove.
  EXPECT_FALSE(Depot().RemoveEquip(0, 0));
  Frames();
  EXPECT_EQ(Depot().Item(5)->EquipId, a);
  KillAndRestart();
  EXPECT_EQ(Depot().Item(5)->EquipId, a);
  EXPECT_FALSE(Depot().Item(0)->EquipId.has_value());
}

TEST_F(Storage, ASortSurvivesAKill) {
  Start();
  WatchUnlockVideo();
  const int64_t plain = NewPiece();
  const int64_t fine = GameEntry::Bag->AddEquip(10303001, 1);
  GameEntry::Bag->RemoveEquip(fine);
  Depot().AddEquip(3, plain);
  Depot().AddEquip(4, fine);
  // Commits the unsorted order first. Otherwise the write for the added pieces could carry the
  // sorted order along and hide a sort that is not saved.
  Frames();
  Depot().SortEquip();
  Frames();
  KillAndRestart();
  EXPECT_EQ(Depot().Item(0)->EquipId, fine);
  EXPECT_EQ(Depot().Item(1)->EquipId, plain);
  int unlocked = 0;
  int used = 0;
  Depot().GetAllDeblockGridCountAndUsedCount(unlocked, used);
  EXPECT_EQ(unlocked, 5);
  EXPECT_EQ(used, 2);
}

// A save whose storage had other sizes: here 3 pages of 3 cells, 5 of them open, against the tables' 2 pages of 4.
TEST_F(Storage, OneKeptWithOtherSizesLoadsWithEveryPieceInACellThatExists) {
  Start();
  // Fills the old layout's cells in the listed order, so the first three pieces lie in (0, 0), (0,
  // 2) and (2, 1). With more than five pieces every cell is open.
  const auto keptWith = [&](int pieces) {
    StroageData old;
    for (int page = 0; page < 3; ++page) {
      for (int cell = 0; cell < 3; ++cell) {
        old.StroageDict[page][cell] = {.Deblocked = page * 3 + cell < 5 || pieces > 5,
                                       .Index = page * 3 + cell,
                                       .PageIndex = page,
                                       .GridIndex = cell};
      }
    }
    std::vector<int64_t> ids;
    for (const auto& [page, cell] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {2, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}, {0, 1}}) {
      if (std::ssize(ids) == pieces) break;
      ids.push_back(NewPiece());
      old.StroageDict[page][cell].EquipId = ids.back();
    }
    Store().SetObject(StroageData::kKey, old);
    Frames();
    return ids;
  };

  const std::vector<int64_t> ids = keptWith(3);
  KillAndRestart();
  // The number of open cells carries over, not their places: by page and cell the old five would
  // be indexes 0, 1, 2, 4 and 5 here.
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, true, true, true, false, false, false));
  EXPECT_EQ(Depot().Item(0, 0)->EquipId, ids[0]);
  EXPECT_EQ(Depot().Item(0, 2)->EquipId, ids[1]);
  EXPECT_EQ(Depot().Item(0, 1)->EquipId, ids[2]);  // Page 2 is gone: the first free open cell.
  // A move goes to the cell that it names.
  EXPECT_TRUE(Depot().SwapEquip(1, 4));
  // Flat index 4 is this cell now; in the old record its index was 3.
  EXPECT_EQ(Depot().Item(1, 0)->EquipId, ids[2]);
  Frames();
  KillAndRestart();
  EXPECT_EQ(Depot().Item(1, 0)->EquipId, ids[2]);

  // Clears the first record's pieces out of storage and equipment, so that the next record's nine
  // stand alone.
  for (const int64_t id : ids) {
    Depot().RemoveEquip(id);
    GameEntry::Equip->RemoveEquip(id);
  }
  keptWith(9);  // More pieces than the tables' storage has cells.
  Kill();
  // Nine pieces cannot fit in eight cells, and loading throws instead of dropping one.
  EXPECT_THROW(Start(), SaveError);
}

}  // namespace
}  // namespace Lumenfall
