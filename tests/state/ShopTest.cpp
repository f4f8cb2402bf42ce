/*
 * Runs the shop from request to delivery: free boxes with their timers, boxes bought for gold or
 * diamonds, page refreshes and speed-ups. Requests go in as events, and the tests read the bag,
 * the purse, the timers and the popups. Box indices count from 0, while the table rows behind them
 * have the ids 1 to 3. Since much depends on time, tests move the clock between a kill and the
 * next start, and kill straight after an action to show that its parts were stored together.
 */
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/ShopComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {
namespace {

// Free box 0 is ready at once and cools down for 300 s after each opening; boxes 1 and 2 first need 600 s and 3600 s,
// then 7200 s. Box 0 gives the plain sword, box 1 the plain hat and box 2 the quality-2 hat of a suit.
constexpr int kFirstPiece = 10101001;
constexpr int kPlainHat = 10301001;
// Type 3, quality 2, number 1: 10000000 + 300000 + 2000 + 1.
constexpr int kSuitHat = 10302001;
constexpr float kLaterCoolDown = 7200;

struct Shop : StateTest {
  ShopComponent& Counter() const { return *GameEntry::MyShop; }
  BagComponent& Bag() const { return *GameEntry::Bag; }
  PropertyComponent& Purse() const { return *GameEntry::Property; }
  float Left(int box) const { return Counter().GetTimer(box)->SurplusSecond(); }

  void OpenFreeBox(int index) { Send(RequestOpenFreeBoxEventArgs::Create({}, index)); }
  void OpenCurrencyBox(int currency, int grade, int index) {
    Send(RequestOpenCurrencyBoxEventArgs::Create({}, currency, grade, index));
  }
  // The first box ever gives the starting piece, whichever it is.
  void UseUpTheFirstBox() {
    OpenFreeBox(0);
    // Cell and record go together, so the bag is empty and the check of piece places still holds.
    // Box 0 is left cooling for 300 s.
    const int64_t id = Bag().GetBagItems()[0].ItemId;
    Bag().RemoveEquip(id);
    GameEntry::Equip->RemoveEquip(id);
    TakePopups();
  }
  // Gives the table rows of the pieces in cell order and leaves out empty cells, so tests can
  // compare the bag with a plain list.
  std::vector<int> BagRows() const {
    std::vector<int> rows;
    for (const BagItemModel& cell : Bag().GetAllItems()) {
      if (cell.EquipModel) rows.push_back(cell.EquipModel->CfgId);
    }
    return rows;
  }
  void FillBag() {
    while (Bag().HasEmptyGrid()) Bag().AddEquip(kFirstPiece, 1);
    Frames();
  }
};

TEST_F(Shop, TheFirstBoxGivesTheStartingPieceAndCoolsDownEvenIfKilled) {
  Start();
  EXPECT_EQ(Left(0), 0);
  // A box that is ready from the start has no running timer.
  EXPECT_FALSE(GameEntry::MyTimer->GetRunTimeTimerData("FreeBoxTimer_0"));
  OpenFreeBox(0);
  EXPECT_THAT(TakePopups(), ElementsAre("AwardUIForm"));
  EXPECT_EQ(Heard<RequestMainRedPointTipEventArgs>(), 1);
  KillAndRestart();
  EXPECT_THAT(BagRows(), ElementsAre(kFirstPiece));
  EXPECT_EQ(Counter().Item(0)->OpenCount, 1);
  // Nearly all of the 300 s remain, so the cool-down was stored along with the piece.
  EXPECT_GT(Left(0), 290);
  OpenFreeBox(0);
  EXPECT_THAT(BagRows(), ElementsAre(kFirstPiece));
  EXPECT_THAT(TakePopups(), IsEmpty());
}

TEST_F(Shop, LaterBoxesAreDrawnFromTheirTables) {
  Start();
  UseUpTheFirstBox();
  // 3600 s cover what is left of all three waits: 300, 600 and 3600 s.
  KillAndRestart(3600);
  OpenFreeBox(0);
  OpenFreeBox(1);
  OpenFreeBox(2);
  EXPECT_THAT(BagRows(), ElementsAre(kFirstPiece, kPlainHat, kSuitHat));
  // Once opened, a box waits for its longer Time, not for its FirstTime again.
  EXPECT_NEAR(Left(1), kLaterCoolDown, 1);
  EXPECT_NEAR(Left(2), kLaterCoolDown, 1);
}

TEST_F(Shop, AVideoOpensAReadyBoxThroughTheSameRequest) {
  Start();
  UseUpTheFirstBox();
  KillAndRestart(300);
  // Reading the count resets it, so the counts below start from zero.
  Heard<RequestOpenFreeBoxEventArgs>();
  // Only 300 of the 600 s of box 1 have passed.
  Send(RequestWatchAdOpenFreeBoxEventArgs::Create({}, 1));  // Not ready: no video.
  EXPECT_EQ(Heard<RequestOpenFreeBoxEventArgs>(), 0);
  Send(RequestWatchAdOpenFreeBoxEventArgs::Create({}, 0));
  EXPECT_EQ(Heard<RequestOpenFreeBoxEventArgs>(), 1);
  KillAndRestart();
  EXPECT_THAT(BagRows(), ElementsAre(kFirstPiece));
  EXPECT_GT(Left(0), 0);
  EXPECT_TRUE(Counter().CheckShopFreeBoxRedPointTip() == Counter().IsAnyFreeBoxReady());
  Counter().Orvik = true;
  EXPECT_FALSE(Counter().CheckShopFreeBoxRedPointTip());
}

TEST_F(Shop, AFreeBoxTakesThePartsFirstTypeWhateverThePiecesShowLevel) {
  tables["EquipType"].push_back({{"Id", "4"}, {"Part", "3"}, {"MainAttribute", "1"}, {"EquipCount", "1,1,1"}});
  for (const char* id : {"10401001", "10402001"}) {
    // The fifth character of the id is the quality digit: 10401001 has 1, 10402001 has 2.
    tables["Equipment"].push_back(
        {{"Id", id}, {"Quality", id[4] == '1' ? "1" : "2"}, {"Location", "4"}, {"MainAttribute", "Hp"}});
  }
  // No hero in the tables gets past level 3, so a draw that respected this level would find
  // nothing.
  for (FixtureRow& row : tables["Equipment"]) row["MinShowLevel"] = "50";
  Start();
  UseUpTheFirstBox();
  KillAndRestart(3600);
  // Opens boxes 1, 2 and 1 again. The third request is refused, as box 1 has just begun to cool,
  // so two pieces arrive here and one more after the long wait. All three are of type 3, which
  // comes before type 4 for the same part.
  for (int box = 0; box < 3; ++box) OpenFreeBox(1 + box % 2);
  KillAndRestart(2 * kLaterCoolDown);
  OpenFreeBox(1);
  EXPECT_THAT(BagRows(), ElementsAre(kPlainHat, kSuitHat, kPlainHat));
}

TEST_F(Shop, ABoxIsRefusedWhenNotReadyOutsideTheRowOrWithAFullBag) {
  Start();
  // Boxes 1 and 2 are not ready; the other indices lie outside the row of three.
  for (const int index : {1, 2, 3, -1, 1000}) OpenFreeBox(index);
  EXPECT_EQ(Bag().GetEquipCount(), 0);
  FillBag();
  OpenFreeBox(0);
  EXPECT_THAT(TakePopups(), ElementsAre("TipUIForm"));
  EXPECT_EQ(Left(0), 0);
  // A refusal must not use up the first opening, or the starting piece would be lost.
  EXPECT_EQ(Store().GetInt("OneceOpenBox"), 0);
}

TEST_F(Shop, ABoxOpenedBeforeItsTimerNoticesStillCoolsDown) {
  Start();
  UseUpTheFirstBox();
  const TimerRef timer = Counter().GetTimer(1);
  while (timer->SurplusSecond() > 0) Frames();
  // Makes sure the short moment was met in which no time is left but the timer has not yet ended.
  // An opening then must start the full 7200 s, and the old run must not end it.
  ASSERT_TRUE(timer->Runing());
  OpenFreeBox(1);
  EXPECT_EQ(Bag().GetEquipCount(), 1);
  EXPECT_GT(Left(1), kLaterCoolDown - 1);
  KillAndRestart();
  EXPECT_GT(Left(1), kLaterCoolDown - 1);
  OpenFreeBox(1);
  EXPECT_EQ(Bag().GetEquipCount(), 1);
}

TEST_F(Shop, TimeAwayCountsOnceAndASetBackClockNotAtAll) {
  Start();
  const float before = Left(2);
  // Box 1 needed 600 s and stops at 0, not below; box 2 goes from about 3600 to 2900 s.
  KillAndRestart(700);
  EXPECT_EQ(Counter().OffLineTime(), 700);
  EXPECT_EQ(Left(1), 0);
  EXPECT_NEAR(Left(2), before - 700, 1);
  // No time passes here, so the 700 s must not be taken off a second time.
  KillAndRestart();
  EXPECT_EQ(Counter().OffLineTime(), 0);
  EXPECT_NEAR(Left(2), before - 700, 1);
  KillAndRestart(-5000);
  EXPECT_EQ(Counter().OffLineTime(), 0);
  EXPECT_NEAR(Left(2), before - 700, 1);
  // The 100 s count from the clock as it was set back. Measured against the exit before that, the
  // clock would still be 4900 s behind and nothing would be taken off.
  KillAndRestart(100);
  EXPECT_NEAR(Left(2), before - 800, 1);
}

// The free boxes' timers store what they counted every second; the last exit goes with each such write.
TEST_F(Shop, SecondsPlayedBeforeAKillAreNotCountedAgainAsTimeAway) {
  Start();
  // The lengths end at different points within a second. All runs use the same timer, so the time
  // left is read afresh before each.
  for (const double played : {2.5, 9.5, 14.0}) {
    const float before = Left(2);
    Frames(static_cast<int>(played / TestEngine::kFrame));
    KillAndRestart();
    EXPECT_LE(Counter().OffLineTime(), 1) << played;
    // Up to about a second may be lost between the last write and the kill, hence the wider
    // margin.
    EXPECT_NEAR(Left(2), before - played, 1.5) << played;
  }
}

TEST_F(Shop, TheBackgroundMovesTheRunningTimersOnOnce) {
  Start();
  const float before = Left(2);
  LeaveFor(1000);
  EXPECT_NEAR(Left(2), before - 1000, 1);
  // The time in the background was already taken off while the game ran; the restart must not take
  // it off again.
  KillAndRestart();
  EXPECT_NEAR(Left(2), before - 1000, 1);
  LeaveFor(-1000);
  EXPECT_NEAR(Left(2), before - 1000, 1);
}

TEST_F(Shop, ASpeedUpShortensEveryCoolingBoxOnceADay) {
  Start();
  UseUpTheFirstBox();
  KillAndRestart(3600 - 1800);                  // Box 2 has 1800 s left, box 0 and box 1 none.
  OpenFreeBox(1);                               // 7200 s left.
  // CurrentSecond counts up, so 7200 - 2200 leaves 5000 s.
  Counter().GetTimer(1)->CurrentSecond = 2200;  // 5000 s left.
  Send(RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs::Create());
  EXPECT_EQ(Heard<FreeBoxTimeSpeedUpSuccessEventArgs>(), 1);
  // A speed-up takes off 3600 s. Box 2 had only 1800 left and stops at 0, while box 1 goes from
  // 5000 to 1400 s.
  EXPECT_EQ(Left(2), 0);
  EXPECT_NEAR(Left(1), 1400, 1);
  KillAndRestart();
  // One of the two speed-ups a day is left, and the restart does not give the used one back.
  EXPECT_EQ(Counter().TodayFreeBoxTimeSpeedUpSurplusCount(), 1);
  EXPECT_NEAR(Left(1), 1400, 1);

  Send(RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs::Create());
  Send(RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs::Create());  // None left today.
  EXPECT_EQ(Heard<FreeBoxTimeSpeedUpSuccessEventArgs>(), 1);
  EXPECT_EQ(Counter().TodayFreeBoxTimeSpeedUpSurplusCount(), 0);
  TakePopups();
}

TEST_F(Shop, ASpeedUpWithNothingCoolingKeepsTheDaysCount) {
  Start();
  // After this every box is ready, so a speed-up would be wasted; it is refused with a tip and
  // both of the day's remain.
  KillAndRestart(3600);
  Send(RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs::Create());
  EXPECT_EQ(Heard<FreeBoxTimeSpeedUpSuccessEventArgs>(), 0);
  EXPECT_THAT(TakePopups(), ElementsAre("TipUIForm"));
  EXPECT_EQ(Counter().TodayFreeBoxTimeSpeedUpSurplusCount(), 2);
}

TEST_F(Shop, ABoughtBoxIsPaidAndDeliveredTogether) {
  Start();
  UseUpTheFirstBox();
  // A copy, because the restart destroys the component that owns the page.
  const BoxData box = *Counter().Item(kGoldCurrency, 1, 2);
  OpenCurrencyBox(kGoldCurrency, 1, 2);
  KillAndRestart();
  EXPECT_EQ(Purse().GetGold(), 1000 - box.EquipPrice);
  EXPECT_THAT(BagRows(), ElementsAre(box.EquipID));
  EXPECT_EQ(Counter().Item(kGoldCurrency, 1, 2)->OpenCount, 1);
  EXPECT_EQ(Heard<UpdateCurrencyBoxDataEventArgs>(), 1);  // At start-up.
}

TEST_F(Shop, ABoxThatCannotBePaidOrHeldCostsNothing) {
  Start();
  UseUpTheFirstBox();
  // Leaves 1 gold, too little for a box. Later the purse holds 1001, so only the full bag can
  // refuse.
  Purse().MinusGold(Purse().GetGold() - 1);
  // Copied so that the offer can be compared afterwards: a refusal must not redraw it.
  const BoxPage page = *Counter().Item(kGoldCurrency, 1);
  OpenCurrencyBox(kGoldCurrency, 1, 0);
  EXPECT_THAT(TakePopups(), ElementsAre("TipUIForm"));
  Purse().AddGold(1000);
  FillBag();
  OpenCurrencyBox(kGoldCurrency, 1, 0);
  EXPECT_THAT(TakePopups(), ElementsAre("TipUIForm"));
  // These name a currency, grade or index that does not exist. The bag is still full, so the
  // missing tip shows that they are turned away before the bag is looked at.
  for (const auto& [currency, grade, index] : {std::tuple(2, 1, 0), {0, 0, 0}, {0, 2, 0}, {1, 1, 3}, {1, 1, -1}}) {
    OpenCurrencyBox(currency, grade, index);
  }
  EXPECT_EQ(Purse().GetGold(), 1001);
  EXPECT_EQ(Counter().Item(kGoldCurrency, 1)->at(0).EquipID, page[0].EquipID);
  EXPECT_THAT(TakePopups(), IsEmpty());
}

TEST_F(Shop, APageNeverHoldsThreePlainBoxesAndAVideoRaisesIt) {
  Start();
  // Qualities 1 and 2 have equal weight, so three plain boxes would soon turn up in these draws if
  // nothing prevented it.
  for (int draw = 0; draw < 20; ++draw) {
    const BoxPage page = Counter().RefurbishCurrencyBox(1, kGoldCurrency, false);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(page, [](const BoxData& box) { return box.BoxQuality == 2; }));
  }
  Send(RequestWatchAdRefurbishCurrencyBoxEventArgs::Create());
  EXPECT_EQ(Heard<WatchAdRefurbishCurrencyBoxSuccessEventArgs>(), 1);
  TakePopups();
  KillAndRestart();
  // One video raises the pages of both currencies, and the raised pages are stored.
  for (const int currency : {kGoldCurrency, kDiamondCurrency}) {
    for (const BoxData& box : *Counter().Item(currency, 1)) EXPECT_GE(box.BoxQuality, 2);
  }
}

TEST_F(Shop, ViewedPagesDecideTheFirstPageShown) {
  tables["ShopPage"] = {{{"Id", "1"}, {"Pi", "101,201"}},
                        {{"Id", "2"}, {"Pi", "101,201"}},
                        {{"Id", "3"}, {"Pi", "101,201"}},
                        {{"Id", "4"}, {"Pi", "101,201"}}};
  Start();
  EXPECT_EQ(Counter().InitPageIndex(), 0);
  // The four rows make pages 0 to 3. With 1 and 3 viewed, the shop opens on 1, not on the page
  // viewed last.
  for (const int page : {1, 3}) SendQueued(CurrencyBoxPageChangedEventArgs::Create({}, page));
  EXPECT_EQ(Counter().InitPageIndex(), 1);
  EXPECT_FALSE(Counter().CheckCurrencyBoxPageRedPointTip());
}

// Only setting 1 dismantles, and not even that when suits are to be kept. The gems are Split 4
// times SplitRate 2 for quality 2, which makes 8.
TEST_F(Shop, AFreshPieceIsDismantledByTheSettingAndTheGemsSurviveAKill) {
  struct Case {
    int setting;
    bool retainSuits;
    bool dismantled;
  };
  for (const Case c : {Case{1, false, true}, Case{0, false, false}, Case{1, true, false}, Case{-1, false, false}}) {
    // Each case needs an empty store, or gems and pieces of the case before would count too.
    NewGame();
    UseUpTheFirstBox();
    Store().SetInt(ShopComponent::kAutoDecomposeKey, c.setting);
    Store().SetBool(ShopComponent::kDecomposeRetainKey, c.retainSuits);
    Frames();
    KillAndRestart(3600);
    OpenFreeBox(2);  // The quality-2 suit hat, worth 4 × 2 gems.
    // Killed straight after the opening: either the hat or its gems must already be stored.
    KillAndRestart();
    EXPECT_EQ(Purse().GetGem(), c.dismantled ? 8 : 0) << c.setting;
    EXPECT_EQ(BagRows(), c.dismantled ? std::vector<int>{} : std::vector{kSuitHat}) << c.setting;
  }
}

TEST_F(Shop, AFreeBoxDrawsAgainForAMissingRowButNotForEver) {
  // The count of 3 lets a draw for quality 1 give numbers 1 to 3, of which only 1 has a row.
  tables["EquipType"][1]["EquipCount"] = "3,1,1";  // Hats 10301002 and 10301003 do not exist.
  // Both currency pages draw swords instead, so they do not run into the missing hats.
  tables["ShopGroup"][0]["PartRule"] = "{{1,1}}";
  tables["ShopGroup"][1]["PartRule"] = "{{1,1}}";
  Start();
  UseUpTheFirstBox();
  KillAndRestart(3600);
  // The draws give 10301002, 10301003 and 10301002, each an error, and then 10301001, which
  // exists.
  random.integers = {2, 3, 2, 1};
  OpenFreeBox(1);
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_THAT(BagRows(), ElementsAre(kPlainHat));

  // Now no number has a row. The change takes effect at the next start, when the tables are loaded
  // again.
  std::erase_if(tables["Equipment"], [](const FixtureRow& row) { return row.at("Id") == "10301001"; });
  const int64_t hat = Bag().GetBagItems()[0].ItemId;
  Bag().RemoveEquip(hat);
  GameEntry::Equip->RemoveEquip(hat);
  Frames();
  KillAndRestart(kLaterCoolDown);
  const int openings = Counter().Item(1)->OpenCount;
  OpenFreeBox(1);
  const std::vector<std::string> errors = TakeErrors();
  // The box gives up after a limited number of draws. It then stays ready, and its opening is not
  // counted.
  EXPECT_GT(errors.size(), 3u);
  EXPECT_THAT(errors.back(), HasSubstr("free box 1"));
  EXPECT_EQ(Left(1), 0);
  EXPECT_EQ(Counter().Item(1)->OpenCount, openings);
  EXPECT_EQ(Bag().GetEquipCount(), 0);
}

TEST_F(Shop, TablesThatCannotGiveABoxAreAnErrorThatCostsNothing) {
  tables["ShopBox"][0]["PartRule"] = "{{5,1}}";       // No type has part 5.
  tables["ShopGroup"][1]["QualityRule"] = "{{1,1}}";  // Only plain boxes on the diamond page.
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gives only quality 1")));
  // A page needs a box above quality 1. As this rule cannot give one, there is no page, and the
  // request below finds nothing to buy.
  EXPECT_EQ(Counter().Item(kDiamondCurrency, 1), nullptr);
  OpenCurrencyBox(kDiamondCurrency, 1, 0);
  UseUpTheFirstBox();  // The first box gives the starting piece whatever the tables.
  KillAndRestart(3600);
  // Drops the error about the diamond page, which the restart logged again.
  TakeErrors();
  OpenFreeBox(0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EquipType row for part 5")));
  EXPECT_EQ(Left(0), 0);
  EXPECT_EQ(Bag().GetEquipCount(), 0);
  EXPECT_EQ(Purse().GetGold(), 1000);
}

}  // namespace
}  // namespace Lumenfall
