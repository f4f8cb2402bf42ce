/*
 * Plays the life of a piece of equipment on the hero page: worn, taken off, compared, refused and
 * stored. The fixture recruits one hero, then each test acts through taps and drags and checks
 * both what the screen shows and what the game state holds. The bag, the storage and the hero hold
 * only ids, while the Equip component keeps the pieces themselves, so a move must change the
 * holder and leave the piece alone. Full containers are set up directly in the state, and the
 * refusal is then provoked through the popup.
 */
#include <array>
#include <vector>

#include "screens/HeroPlayer.h"
#include "shell/ui/UIExtension.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/equip/EquipPropertyViewData.h"

namespace Lumenfall {
namespace {

constexpr int kAldric = 1;
constexpr int kShortsword = 10101001;
constexpr int kSabre = 10101002;
constexpr int kFirstLevel = 1;
constexpr int kTenthLevel = 10;

class Equipment : public testing::Test {
 protected:
  Equipment() { player.Recruit(0); }

  // What the info panel shows of the hero's totals.
  std::array<std::string, 6> Totals() const {
    // The order is fixed, so two results can be compared as whole arrays, and one changed text is
    // enough to make them differ.
    std::array<std::string, 6> shown;
    const char* texts[] = {"hpText", "mpText", "physicsText", "fireText", "iceText", "poisonText"};
    for (int i = 0; i < 6; ++i) shown[i] = player.TextOf(std::string("Info/") + texts[i]);
    return shown;
  }

  void OpenDetailOf(const std::string& cell) {
    // The popup is only ready once its button can be found, so tests can tap it straight after
    // this returns.
    player.Tap(cell + "/EquipItemView");
    player.WaitFor("EquipPropertyView/btn_equip");
  }

  // As the cells of the storage page open it.
  void OpenDetail(int64_t piece, EquipmentContainerType place) {
    // The place is handed over by the caller and decides which buttons the popup offers, so the
    // same piece can be opened as a bag piece or as a stored one.
    UIExtension::OpenPopup("EquipPropertyView",
                           EquipPropertyViewData{.equipModel = GameEntry::Equip->GetEquip(piece), .Container = place});
    player.WaitFor("EquipPropertyView/Tapped");
  }

  HeroPlayer player;
};

TEST_F(Equipment, APieceIsWornByDragAndTakenOffByButtonAndTheTotalsFollow) {
  // Taken before any piece is worn, as the baseline to which taking off must return.
  const auto bare = Totals();
  const int64_t sword = player.GivePiece(kShortsword, kFirstLevel);
  player.Drag("BagSlot/EquipItemView", "Body/MAIN");
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), sword);
  EXPECT_NE(Totals(), bare);

  OpenDetailOf("Body/MAIN");
  EXPECT_EQ(player.TextOf("EquipPropertyView/btn_equip"), "Take off");
  player.Tap("EquipPropertyView/btn_equip");
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), 0);
  EXPECT_TRUE(GameEntry::Bag->HasEquipment(sword));
  // Taking off has to undo the whole bonus. A leftover from the sword would show up here as a
  // changed text.
  EXPECT_EQ(Totals(), bare);

  OpenDetailOf("BagSlot");
  EXPECT_EQ(player.TextOf("EquipPropertyView/btn_equip"), "Wear");
  player.Tap("EquipPropertyView/btn_equip");
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), sword);
  const auto dressed = Totals();

  // Both the worn piece and the totals worked out from it must survive, so the totals are compared
  // with those from before the restart.
  player.KillAndRestart();
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), sword);
  EXPECT_EQ(Totals(), dressed);
}

TEST_F(Equipment, TakingOffIntoAFullBagSaysSoAndKeepsThePopupOpen) {
  const int64_t sword = player.GivePiece(kShortsword, kFirstLevel);
  // Wearing the sword first frees its cell. The loop below then fills that one too, so there is
  // nowhere for the sword to go.
  player.Drag("BagSlot/EquipItemView", "Body/MAIN");
  while (GameEntry::Bag->HasEmptyGrid()) GameEntry::Bag->AddEquip(kSabre, kFirstLevel);
  // The bag was changed directly in the state, so the page gets two frames to catch up before the
  // pointer is used again.
  player.Frames(2);
  OpenDetailOf("Body/MAIN");
  player.Tap("EquipPropertyView/btn_equip");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Your bag is full. Dismantle or store something first.");
  EXPECT_TRUE(player.Shows("EquipPropertyView"));
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), sword);
}

TEST_F(Equipment, ABagPieceIsComparedWithTheOneWornInItsPlace) {
  player.GivePiece(kShortsword, kFirstLevel);
  OpenDetailOf("BagSlot");
  EXPECT_FALSE(player.Shows("EquipPropertyView/Worn")) << "nothing is worn there yet";
  // Wearing the sword empties its cell, so the sabre given next is the piece that BagSlot finds.
  player.Tap("EquipPropertyView/btn_equip");

  player.GivePiece(kSabre, kFirstLevel);
  OpenDetailOf("BagSlot");
  EXPECT_TRUE(player.Shows("EquipPropertyView/Worn"));
  EXPECT_EQ(player.TextOf("EquipPropertyView/btn_equip"), "Wear");
  const bool up = player.Shows("Tapped/img_strength");
  const bool down = player.Shows("Tapped/img_down");
  // Both marks may be hidden, for instance when neither piece is stronger, but they must never
  // contradict each other.
  EXPECT_FALSE(up && down);
}

TEST_F(Equipment, APieceAboveTheHerosLevelStaysInTheBag) {
  // The piece needs level 10 and the new hero has not reached it, so both ways of wearing it, the
  // drag and the button, must be refused.
  const int64_t sword = player.GivePiece(kShortsword, kTenthLevel);
  player.Drag("BagSlot/EquipItemView", "Body/MAIN");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Your hero is not experienced enough to wear this yet.");
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), 0);
  EXPECT_TRUE(GameEntry::Bag->HasEquipment(sword));

  // Lets the tip from the drag pass before the popup is opened.
  player.Advance(3);
  OpenDetailOf("BagSlot");
  player.Tap("EquipPropertyView/btn_equip");
  EXPECT_TRUE(player.Shows("EquipPropertyView")) << "a refused piece keeps its popup open";
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), 0);

  // A hero of the piece's own level can wear it.
  player.TapAt({-360, 640});  // the dim around the sheets
  player.Frames(30);
  player.LevelTo(kAldric, kTenthLevel);
  player.Drag("BagSlot/EquipItemView", "Body/MAIN");
  EXPECT_EQ(player.Worn(kAldric, EquipType::MAIN), sword);
}

TEST_F(Equipment, APieceGoesToTheStorageAndBackAsItselfUnlessTheOtherSideIsFull) {
  const int64_t sword = player.GivePiece(kShortsword, kFirstLevel);
  // The extra star gives the sword something to lose, so the comparison at the end can tell it
  // from a freshly made piece.
  GameEntry::Equip->EquipUpStar(sword);
  // A copy, not a reference: the stored piece would otherwise be compared with itself at the end.
  const EquipModel before = *GameEntry::Equip->GetEquip(sword);

  // A full storage keeps it in the bag.
  std::vector<int64_t> stored;
  // Each sabre is offered to the storage first and leaves the bag only if it was accepted. The
  // loop ends on the first refusal, so that last sabre stays in the bag and is not in the stored
  // list.
  for (int64_t extra = player.GivePiece(kSabre, kFirstLevel); GameEntry::MyStroage->AddEquip(extra);
       extra = player.GivePiece(kSabre, kFirstLevel)) {
    GameEntry::Bag->RemoveEquip(extra);
    stored.push_back(extra);
  }
  OpenDetail(sword, EquipmentContainerType::Bag | EquipmentContainerType::StroageBag);
  EXPECT_FALSE(player.Shows("EquipPropertyView/btn_equip")) << "the storage page's bag only stores";
  player.AllowError("仓库满了");
  player.Tap("EquipPropertyView/m_btnAddStroage");
  EXPECT_TRUE(player.Shows("EquipPropertyView")) << "a full storage keeps the popup open";
  EXPECT_TRUE(GameEntry::Bag->HasEquipment(sword));
  EXPECT_FALSE(GameEntry::MyStroage->HasEquip(sword));

  player.TapAt({-360, 640});  // the dim around the sheets
  player.Frames(30);
  // Two steps free one place: the storage gives up the id, then the Equip component drops the
  // piece. Doing only the second would leave an id in the storage with no piece behind it.
  GameEntry::MyStroage->RemoveEquip(stored.back());
  GameEntry::Equip->RemoveEquip(stored.back());
  OpenDetail(sword, EquipmentContainerType::Bag | EquipmentContainerType::StroageBag);
  player.Tap("EquipPropertyView/m_btnAddStroage");
  EXPECT_TRUE(GameEntry::MyStroage->HasEquip(sword));
  EXPECT_FALSE(GameEntry::Bag->HasEquipment(sword));

  // The ids are kept so that one of these pieces can be removed again later to make room.
  std::vector<int64_t> filling;
  while (GameEntry::Bag->HasEmptyGrid()) filling.push_back(GameEntry::Bag->AddEquip(kSabre, kFirstLevel));
  player.Frames(2);
  OpenDetail(sword, EquipmentContainerType::Stroage);
  player.AllowError("背包满了");
  player.Tap("EquipPropertyView/m_btnRemoveStroage");
  EXPECT_TRUE(player.Shows("EquipPropertyView")) << "a full bag keeps the popup open";
  EXPECT_TRUE(GameEntry::MyStroage->HasEquip(sword));

  player.TapAt({-360, 640});  // the dim around the sheets
  player.Frames(30);
  GameEntry::Bag->RemoveEquip(filling.back());
  GameEntry::Equip->RemoveEquip(filling.back());
  player.Frames(2);
  OpenDetail(sword, EquipmentContainerType::Stroage);
  player.Tap("EquipPropertyView/m_btnRemoveStroage");
  EXPECT_FALSE(GameEntry::MyStroage->HasEquip(sword));
  // Stops the test here on failure, because the next line follows the pointer to the piece.
  ASSERT_TRUE(GameEntry::Bag->HasEquipment(sword));
  const EquipModel& after = *GameEntry::Equip->GetEquip(sword);
  EXPECT_EQ(after.CurStar, before.CurStar);
  EXPECT_EQ(after.MainProperty.Property, before.MainProperty.Property);
  EXPECT_EQ(after.RandomProperty.size(), before.RandomProperty.size());
}

}  // namespace
}  // namespace Lumenfall
