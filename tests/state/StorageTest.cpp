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

  std::vector<bool> Unlocked() const {
    std::vector<bool> unlocked;
    for (int index = 0; index < kCells; ++index) unlocked.push_back(Depot().Item(index)->Deblocked);
    return unlocked;
  }

  void WatchUnlockVideo() { Send(RequestWatchAdDeblockStroageGridEventArgs::Create()); }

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
  EXPECT_TRUE(Depot().GetStroagePosition(4 + 3, page, cell));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(cell, 3);
  EXPECT_FALSE(Depot().GetStroagePosition(-1, page, cell));
  EXPECT_EQ(page, -1);
}

TEST_F(Storage, EachVideoOpensTheNextCellsUntilNoneIsLeftAndSurvivesAKill) {
  Start();
  WatchUnlockVideo();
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
  EXPECT_EQ(Heard<DeblockStroageGridSuccessEventArgs>(), 0);
}

TEST_F(Storage, AShortUnlockStillSucceeds) {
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
  EXPECT_FALSE(Depot().AddEquip(1, a));
  EXPECT_TRUE(Depot().AddEquip(b));
  EXPECT_FALSE(Depot().AddEquip(c));  // The open cells are full.
  EXPECT_FALSE(Depot().AddEquip(kCells, c));
  GameEntry::Bag->AddEquip(c);
  EXPECT_TRUE(Depot().SwapEquip(0, 5));
  EXPECT_FALSE(Depot().SwapEquip(0, 0));
  EXPECT_FALSE(Depot().SwapEquip(0, kCells));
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

}  // namespace
}  // namespace Lumenfall
