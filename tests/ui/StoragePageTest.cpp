/*
 * Plays the storage page and the bag below it, and checks that records and screen agree after each
 * action. The constructor starts a game in which the storage is open; helpers then make pieces and
 * put them in the bag or straight into storage. BagRecord and Stored read the records, Shown reads
 * the cell on screen, and all three give 0 for an empty cell. Tests of drags, sorting and
 * dismantling use both sides, since a record can change without the screen being told.
 */
#include <gmock/gmock.h>

#include "data/CacheDataTableComponent.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/bag/BagSlot.h"
#include "ui/equip/EquipItemView.h"
#include "ui/guide/GuideStage.h"
#include "ui/storage/BtnPageLabel.h"
#include "ui/storage/StoragePanel.h"
#include "ui/storage/StroageSlot.h"

namespace Lumenfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kHero = 1;
constexpr int kSword = 10101001;
constexpr int kTopQualitySword = 10105001;
constexpr int kSuitSword = 10102004;
constexpr int kPlainGreenSword = 10102001;

// The storage page, with its bag below it, played through the pointer.
class StoragePage : public testing::Test {
 protected:
  StoragePage() {
    player.Start();
    player.TellTheStory();
    // The storage opens with the second chapter.
    GameEntry::Character->HireCharacter(kHero);
    GameEntry::Character->SetCharacterChapterData(kHero, 2, 0);
    player.Tap("StorageTab/m_btnSelect");
    player.Advance(1);
    // Done here so that each test begins with the first visit already behind it.
    player.Tap("StorageView/FirstVisit");
  }

  int64_t GivePiece(int row = kSword, int level = 1) { return player.GivePiece(row, level); }
  // The new piece lands in the bag, so it is taken out there before it is put in storage, or both
  // records would hold it. Changing the storage record does not redraw its cells; the event asks
  // for that, and the frames give the page time to follow.
  int64_t StorePiece(int index, int row = kSword) {
    const int64_t id = GivePiece(row);
    GameEntry::Bag->RemoveEquip(id);
    GameEntry::MyStroage->AddEquip(index, id);
    Events().Fire(this, RequestUpdateStroageUIDataEventArgs::Create(this));
    player.Frames(3);
    return id;
  }

  std::string BagCell(int index) const { return "StorageView/BagPanel/BagSlot[" + std::to_string(index) + "]"; }
  std::string StorageCell(int index) const { return "StorageView/StroageSlot[" + std::to_string(index) + "]"; }
  // The ids in the bag's record, 0 for an empty cell.
  std::vector<int64_t> BagRecord(int cells) const {
    std::vector<int64_t> ids;
    for (int i = 0; i < cells; ++i) ids.push_back(GameEntry::Bag->GetBagItems().at(i).ItemId);
    return ids;
  }
  // A storage cell without a piece has no id, which is turned into 0 here to match the bag's
  // record.
  int64_t Stored(int index) const { return GameEntry::MyStroage->Item(index)->EquipId.value_or(0); }
  // The piece that a cell on screen shows, 0 for none.
  int64_t Shown(const std::string& cell) const {
    // Goes by the item bound to the slot, not by the record, so a stale cell shows up as a
    // difference from Stored or BagRecord.
    const EquipRef piece = EquipItemView::PieceOf(player.Find(cell).Get<Slot>()->GetItem());
    return piece ? piece->Id : 0;
  }
  Vec2 Middle(const std::string& path) const { return player.Find(path).WorldRect().Center(); }
  static EventComponent& Events() { return *GameEntry::Event; }

  TestPlayer player;
};

TEST_F(StoragePage, APieceGoesFromTheBagIntoStorageAndBack) {
  const int64_t piece = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", StorageCell(5));
  EXPECT_EQ(Stored(5), piece);
  EXPECT_THAT(BagRecord(1), ElementsAre(0));
  EXPECT_EQ(Shown(StorageCell(5)), piece);
  EXPECT_EQ(Shown(BagCell(0)), 0);

  // Cell 3 is chosen although cells 0 to 2 are free: a drop on an empty cell must use that very
  // cell and not the first free one.
  player.Drag(StorageCell(5) + "/EquipItemView", BagCell(3));
  EXPECT_EQ(Stored(5), 0);
  EXPECT_THAT(BagRecord(4), ElementsAre(0, 0, 0, piece));
  EXPECT_EQ(Shown(BagCell(3)), piece);
}

TEST_F(StoragePage, DropsOnAFilledCellOfTheOtherSideTakeTheFirstFreeOne) {
  const int64_t stored = StorePiece(0);
  const int64_t carried = GivePiece();
  // Between the two sides there is no exchange. Cell 0 keeps its piece and the carried one goes on
  // to cell 1.
  player.Drag(BagCell(0) + "/EquipItemView", StorageCell(0) + "/EquipItemView");
  EXPECT_EQ(Stored(0), stored);
  EXPECT_EQ(Stored(1), carried);
  EXPECT_EQ(Shown(StorageCell(0)), stored);
  EXPECT_EQ(Shown(StorageCell(1)), carried);
}

TEST_F(StoragePage, AMoveThatTheRecordsRefuseLeavesThePieceWhereItWas) {
  // Each side in turn holds a piece in a cell that the screens show empty, as only its leaving was announced.
  {
    SCOPED_TRACE("the bag's record fills the cell");
    const int64_t stored = StorePiece(2);
    const int64_t hidden = GivePiece();
    // Taking the piece out clears the cell on screen, and putting it back fills only the record.
    // The drop below therefore looks possible on screen and is refused by the record.
    GameEntry::Bag->RemoveEquip(hidden);
    GameEntry::Bag->AddEquip(hidden);
    player.Frames(3);
    ASSERT_EQ(Shown(BagCell(0)), 0);
    player.Drag(StorageCell(2) + "/EquipItemView", BagCell(0));
    EXPECT_EQ(Stored(2), stored);
    EXPECT_THAT(BagRecord(1), ElementsAre(hidden));
    EXPECT_EQ(Shown(StorageCell(2)), stored);
    // The refused drop must also bring the screen up to date, so the hidden piece now shows in its
    // cell.
    EXPECT_EQ(Shown(BagCell(0)), hidden);
    EXPECT_THAT(CheckPiecePlaces(*GameEntry::Setting), IsEmpty());
  }
  {
    SCOPED_TRACE("the storage's record fills the cell");
    const int64_t hidden = GivePiece();
    GameEntry::Bag->RemoveEquip(hidden);
    // No update event is fired here, unlike in StorePiece, so the page goes on showing cell 5 as
    // empty.
    GameEntry::MyStroage->AddEquip(5, hidden);
    player.Frames(3);
    ASSERT_EQ(Shown(StorageCell(5)), 0);
    const int64_t carried = GivePiece();
    const std::vector<int64_t> bag = BagRecord(2);
    // The first block left a piece in the bag, so the cell of the carried one is looked up and not
    // taken to be 0. It is expected within the first two cells.
    const int cell = static_cast<int>(std::ranges::find(bag, carried) - bag.begin());
    player.Drag(BagCell(cell) + "/EquipItemView", StorageCell(5));
    EXPECT_EQ(Stored(5), hidden);
    EXPECT_EQ(BagRecord(2).at(cell), carried);
    EXPECT_EQ(Shown(BagCell(cell)), carried);
    EXPECT_EQ(Shown(StorageCell(5)), hidden);
    EXPECT_THAT(CheckPiecePlaces(*GameEntry::Setting), IsEmpty());
  }
}

// Within one side a drop on a filled cell exchanges the two pieces, whereas a drop on the other
// side's filled cell looks for a free one.
TEST_F(StoragePage, PiecesChangePlacesWithinTheBagAndWithinStorage) {
  const int64_t first = GivePiece();
  const int64_t second = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", BagCell(4));
  EXPECT_THAT(BagRecord(5), ElementsAre(0, second, 0, 0, first));
  // The dragged piece is now the second. It goes from cell 1 to cell 4, and the first takes its
  // place in cell 1.
  player.Drag(BagCell(1) + "/EquipItemView", BagCell(4) + "/EquipItemView");
  EXPECT_THAT(BagRecord(5), ElementsAre(0, first, 0, 0, second));
  EXPECT_EQ(Shown(BagCell(1)), first);
  EXPECT_EQ(Shown(BagCell(4)), second);

  const int64_t a = StorePiece(2);
  const int64_t b = StorePiece(3);
  player.Drag(StorageCell(2) + "/EquipItemView", StorageCell(3) + "/EquipItemView");
  EXPECT_EQ(Stored(2), b);
  EXPECT_EQ(Stored(3), a);
  EXPECT_EQ(Shown(StorageCell(2)), b);
}

TEST_F(StoragePage, LetGoOverTheStorageItTakesTheFirstFreeCellAndOverNeitherItStays) {
  StorePiece(0);
  const int64_t piece = GivePiece();
  // The header is part of the storage but not a cell. Cell 0 is taken, so the piece goes to cell
  // 1.
  player.Drag(BagCell(0) + "/EquipItemView", "StorageView/Storage/Header/Count");
  EXPECT_EQ(Stored(1), piece);
  EXPECT_EQ(Shown(StorageCell(1)), piece);

  const int64_t other = GivePiece();
  // Halfway between the storage's lower edge and the bag's upper edge, with y growing upwards.
  // Edges at 100 and 60 would give 80, which belongs to neither panel.
  const float between =
      (player.Find("StorageView/Storage").WorldRect().min.y + player.Find("StorageView/BagPanel").WorldRect().max.y) /
      2;
  player.DragBetween(Middle(BagCell(0)), {0, between});
  EXPECT_THAT(BagRecord(1), ElementsAre(other));
  EXPECT_EQ(Shown(BagCell(0)), other);
  EXPECT_EQ(Stored(2), 0);
}

TEST_F(StoragePage, SortingPacksTheBagAndTheStorage) {
  const int64_t first = GivePiece();
  const int64_t second = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", BagCell(7));
  ASSERT_THAT(BagRecord(8), ElementsAre(0, second, 0, 0, 0, 0, 0, first));
  player.Tap("StorageView/BagPanel/Sort");
  // Which of the two pieces comes first is left open. The test asks only that nothing lies beyond
  // the first two cells and that the screen matches the record.
  EXPECT_EQ(BagRecord(8)[2], 0);
  EXPECT_EQ(Shown(BagCell(0)), BagRecord(1)[0]);
  EXPECT_EQ(Shown(BagCell(1)), BagRecord(2)[1]);
  EXPECT_EQ(Shown(BagCell(7)), 0);

  // Stored at 9 and 4, the pieces must end up in cells 0 and 1, leaving the old cells empty.
  StorePiece(9);
  StorePiece(4);
  player.Tap("StorageView/Storage/Sort");
  EXPECT_NE(Stored(0), 0);
  EXPECT_NE(Stored(1), 0);
  EXPECT_EQ(Stored(4), 0);
  EXPECT_EQ(Shown(StorageCell(0)), Stored(0));
  EXPECT_EQ(Shown(StorageCell(9)), 0);
}

TEST_F(StoragePage, DismantlingTurnsTheTickedPiecesIntoDiamonds) {
  const int64_t kept = GivePiece();
  const int64_t broken = GivePiece();
  // Worked out before dismantling, because the piece no longer exists afterwards.
  const int worth = GameEntry::Equip->GetBreakDiamond(*GameEntry::Equip->GetEquip(broken));
  const int diamonds = GameEntry::Property->GetGem();
  // The same button is used twice: the first tap turns dismantle mode on, a tap on a cell then
  // ticks its piece, and the second tap dismantles what is ticked.
  player.Tap("StorageView/BagPanel/Break");
  ASSERT_TRUE(player.Shows("StorageView/BreakMask"));
  player.Tap(BagCell(1));
  // The total shown counts the ticked piece alone, not everything in the bag.
  EXPECT_EQ(player.TextOf("StorageView/BagPanel/Diamonds"), std::to_string(worth));
  player.Tap("StorageView/BagPanel/Break");
  EXPECT_EQ(GameEntry::Property->GetGem(), diamonds + worth);
  EXPECT_THAT(BagRecord(2), ElementsAre(kept, 0));
  EXPECT_EQ(GameEntry::Equip->GetEquip(broken), nullptr);
  EXPECT_EQ(Shown(BagCell(1)), 0);
  EXPECT_FALSE(player.Shows("StorageView/BreakMask"));
}

TEST_F(StoragePage, ATopQualityPieceAsksFirstAndCancellingKeepsIt) {
  const int64_t piece = GivePiece(kTopQualitySword);
  const int diamonds = GameEntry::Property->GetGem();
  player.Tap("StorageView/BagPanel/Break");
  player.Tap(BagCell(0));
  // For a top-quality piece this second tap only opens the confirmation. Dismantle mode has ended
  // by the time it shows, so cancelling goes back to the plain page.
  player.Tap("StorageView/BagPanel/Break");
  player.WaitFor("BreakTipUIForm");
  EXPECT_FALSE(player.Shows("StorageView/BreakMask"));
  player.Tap("BreakTipUIForm/Close");
  EXPECT_THAT(BagRecord(1), ElementsAre(piece));
  EXPECT_EQ(GameEntry::Property->GetGem(), diamonds);
}

TEST_F(StoragePage, APieceThatLeftTheBagWhileTheConfirmationWasOpenIsNeitherDismantledNorPaidFor) {
  const int64_t top = GivePiece(kTopQualitySword);
  const int64_t plain = GivePiece();
  // Only the plain piece's worth is kept, as it is the only one that should be paid for.
  const int worth = GameEntry::Equip->GetBreakDiamond(*GameEntry::Equip->GetEquip(plain));
  const int diamonds = GameEntry::Property->GetGem();
  player.Tap("StorageView/BagPanel/Break");
  player.Tap(BagCell(0));
  player.Tap(BagCell(1));
  player.Tap("StorageView/BagPanel/Break");
  player.WaitFor("BreakTipUIForm/m_btnConfirm");
  // Stored meanwhile.
  GameEntry::Bag->RemoveEquip(top);
  // Both pieces were ticked, but this one is in storage when the confirmation comes. Confirming
  // must pass it over, pay nothing for it and still dismantle the other.
  GameEntry::MyStroage->AddEquip(top);
  player.Tap("BreakTipUIForm/m_btnConfirm");
  EXPECT_NE(GameEntry::Equip->GetEquip(top), nullptr);
  EXPECT_TRUE(GameEntry::MyStroage->HasEquip(top));
  EXPECT_EQ(GameEntry::Equip->GetEquip(plain), nullptr);
  EXPECT_EQ(GameEntry::Property->GetGem(), diamonds + worth);
  EXPECT_THAT(CheckPiecePlaces(*GameEntry::Setting), IsEmpty());
}

TEST_F(StoragePage, TheMaskAndTheCancelButtonEndDismantleModeWithoutDismantling) {
  const int64_t piece = GivePiece();
  // While dismantle mode is on, the Sort button ends it instead of sorting.
  for (const char* ender : {"StorageView/BreakMask", "StorageView/BagPanel/Sort"}) {
    SCOPED_TRACE(ender);
    player.Tap("StorageView/BagPanel/Break");
    player.Tap(BagCell(0));
    player.Tap(ender);
    EXPECT_FALSE(player.Shows("StorageView/BreakMask"));
    // The tick must be cleared with the mode. Left set, it would carry over into the next round,
    // where a tap on the same cell is meant to tick it afresh.
    EXPECT_FALSE(player.Find(BagCell(0)).Require<BagSlot>().BreakSelected());
    EXPECT_THAT(BagRecord(1), ElementsAre(piece));
  }
}

TEST_F(StoragePage, TheStripOfPageNumbersMovesByFiveAndStopsAtTheLastFive) {
  const auto& panel = player.Find("StorageView/Storage").Require<StoragePanel>();
  const Node& strip = player.Find("StorageView/Storage/LabelRow");
  // The first label shown when the strip stands at its end. With ten pages and five labels that is
  // 5.
  const int last = GameEntry::MyCDT->GetStroageDataRow().DepotFieldNum - StoragePanel::kLabelsShown;
  struct Case {
    const char* arrow;
    int firstLabel;
  };
  // The second Right must change nothing, as the strip is at its end already. Expecting one tap to
  // go from 0 to the end, and one back, holds only while a single step of five covers the
  // distance, so for at most ten pages.
  for (const Case& step : {Case{"Right", last}, Case{"Right", last}, Case{"Left", 0}}) {
    player.Tap(std::string("StorageView/Storage/") + step.arrow);
    // Waits slightly longer than the slide lasts, so that the position read below is the final
    // one.
    player.Advance(StoragePanel::kLabelSlideSeconds + 0.1f);
    EXPECT_EQ(panel.PageIndex, step.firstLabel) << step.arrow;
    // The strip moves left by one pitch for each label passed: a pitch of 100 and a first label of
    // 5 would put it at -500.
    EXPECT_FLOAT_EQ(strip.LocalPosition().x, -StoragePanel::kLabelPitch * static_cast<float>(step.firstLabel));
  }
}

TEST_F(StoragePage, CellsThatAVideoUnlocksTakeADropAtOnce) {
  // Cells are numbered from 0 across the pages, so the size of a page is also the index of the
  // second page's first cell. With 20 to a page that is cell 20.
  const int perPage = static_cast<int>(player.Find("StorageView/Storage").Require<StoragePanel>().PageSlots(1).size());
  const std::string secondPage = "StorageView/Storage/PageLabel[1]";
  EXPECT_FALSE(player.Find(secondPage).Require<BtnPageLabel>().Selected());
  EXPECT_FALSE(player.CanReach(player.Find(StorageCell(perPage))));

  ASSERT_TRUE(GameEntry::MyStroage->DeblockStroageGrid());
  // Unlocking changes the record, and this event tells the page about it. No video is played; the
  // two calls take the place of a successful one. The event is fired with FireNow, as the tap on
  // the second page follows at once without any frames between.
  Events().FireNow(this, DeblockStroageGridSuccessEventArgs::Create(this));
  player.Tap(secondPage + "/Select");
  EXPECT_TRUE(player.Find(secondPage).Require<BtnPageLabel>().Selected());
  const int64_t piece = GivePiece();
  player.Drag(BagCell(0) + "/EquipItemView", StorageCell(perPage));
  EXPECT_EQ(Stored(perPage), piece);
  EXPECT_EQ(Shown(StorageCell(perPage)), piece);
}

TEST_F(StoragePage, ATapOnAPieceOpensItsDetailAndAtTheGuidesStepAlsoTheGuide) {
  GivePiece();
  Tracked listener;
  int guideAsked = 0;
  // Counts the requests to open the guide, so the test can tell that the first tap sent none and
  // the second exactly one.
  Events().Subscribe<RequestOpenEquipTutorialUIFromEventArgs>(&listener, [&guideAsked] { ++guideAsked; });
  player.Tap(BagCell(0) + "/EquipItemView");
  player.WaitFor("EquipPropertyView");
  EXPECT_EQ(guideAsked, 0);

  // The detail view from the first tap is closed so that the second tap meets the cell and not the
  // view. The form is looked up by its full asset path and must be open, since the result is
  // dereferenced.
  GameEntry::UI->CloseUIForm(*GameEntry::UI->GetUIForm("Assets/Project/UI/UIPrefabs/Popup/EquipPropertyView.prefab"));
  player.Frames(3);
  // Only the guide's stage differs between the two taps, so the request must depend on it.
  GuideStage::Set(GuideStage::kTapPiece);
  player.Tap(BagCell(0) + "/EquipItemView");
  EXPECT_EQ(guideAsked, 1);
}

TEST_F(StoragePage, ACellShowsTheQualityLevelAndStarsOfItsPiece) {
  struct Case {
    int row;
    int maxStar;
    int curStar;
    const char* background;
  };
  for (const Case& shown : {Case{kSword, 3, 1, "pinzhidi2-1"}, Case{kSuitSword, 5, 5, "pinzhidi1-12"},
                            Case{kPlainGreenSword, 0, 0, "pinzhidi2-2"}}) {
    SCOPED_TRACE(shown.background);
    const int64_t id = GivePiece(shown.row, 10);
    EquipRef piece = GameEntry::Equip->GetEquip(id);
    // The stars are set by hand to known numbers, and binding the piece to the view again below
    // makes it draw them.
    piece->MaxStar = shown.maxStar;
    piece->CurStar = shown.curStar;
    const std::string cell = BagCell(0) + "/EquipItemView";
    player.Find(cell).Require<EquipItemView>().SetEquipModel(piece);
    player.Frames();
    // There is one Place for each star the piece can have and one Star for each it has now. The
    // first case gives 3 and 1, the last none of either.
    EXPECT_EQ(player.FindAll(cell + "/star_list/Place").size(), shown.maxStar);
    EXPECT_EQ(player.FindAll(cell + "/star_list/Star").size(), shown.curStar);
    EXPECT_EQ(player.TextOf(cell + "/text_level"), "Lv.10");
    const auto& background = player.Find(cell + "/img_bg").Require<Image>();
    // Stops the test when there is no sprite, as its name is read next.
    ASSERT_TRUE(background.GetSprite());
    EXPECT_EQ(background.GetSprite()->name, shown.background);
    // Each round looks at cell 0, so the piece is taken out of the bag and deleted to leave that
    // cell free for the next one.
    GameEntry::Bag->RemoveEquip(id);
    GameEntry::Equip->RemoveEquip(id);
    player.Frames(3);
  }
}

}  // namespace
}  // namespace Lumenfall
