/*
 * Plays the shop page by taps and swipes and compares what it shows with the shop, bag and
 * property state. The first tests cover free boxes, which run on timers, and bought boxes, which
 * cost gold or diamonds. The last fixture raises the hero's level, so that there is a second page
 * of bought boxes to turn to.
 */
#include <gmock/gmock.h>

#include "state/bag/BagComponent.h"
#include "state/timer/TimerComponent.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

using ShopPage = ShopPlayer;

// In a new game box 0 is ready at once, while the others still count down. Its timer must be
// running again once the award is closed.
TEST_F(ShopPage, AReadyFreeBoxOpensAtATapAndThenCoolsDown) {
  OpenShop();
  ASSERT_EQ(Left(0), 0);
  player.Tap("FreeBoxItem[0]");
  Settle();
  EXPECT_TRUE(player.Shows("AwardUIForm/m_EquipInfo"));
  EXPECT_EQ(GameEntry::Bag->GetEquipCount(), 1);
  CloseAward();
  EXPECT_GT(Left(0), 0);
  EXPECT_TRUE(player.Shows("FreeBoxItem[0]/m_goBoxTimer"));
  EXPECT_FALSE(player.Shows("FreeBoxItem[0]/m_goEnabled"));
}

TEST_F(ShopPage, ACoolingBoxIgnoresATap) {
  OpenShop();
  ASSERT_GT(Left(1), 0);
  player.Tap("FreeBoxItem[1]");
  Settle();
  EXPECT_FALSE(player.Shows("AwardUIForm"));
  EXPECT_EQ(GameEntry::Bag->GetEquipCount(), 0);
}

TEST_F(ShopPage, ABoughtBoxCostsItsPriceAndGivesItsPiece) {
  OpenShop();
  // A copy, because the box is replaced once sold and its price would then be that of the new one.
  const BoxData box = *GameEntry::MyShop->Item(kGoldCurrency, 1, 0);
  const double before = Gold();
  player.Tap("GoldBoxItem[0]");
  Settle();
  EXPECT_EQ(Gold(), before - box.EquipPrice);
  EXPECT_TRUE(player.Shows("AwardUIForm/m_EquipInfo"));
  EXPECT_EQ(GameEntry::Bag->GetEquipCount(), 1);
  CloseAward();
  EXPECT_NE(player.TextOf("GoldBoxItem[0]/Number"), "") << "the sold box is replaced";
}

TEST_F(ShopPage, ABoxThePlayerCannotPayForShowsItsPriceInRed) {
  OpenShop();
  const int price = GameEntry::MyShop->Item(kDiamondCurrency, 1, 0)->EquipPrice;
  EXPECT_EQ(player.TextOf("DiamondBoxItem[0]/Number"), fmt::format("<color=#FF8072>{}</color>", price));
  // Exactly the price is enough: the colour must change when the balance equals it, not only when
  // it exceeds it.
  GameEntry::Property->AddGem(price);
  player.Frames(2);
  EXPECT_EQ(player.TextOf("DiamondBoxItem[0]/Number"), fmt::format("<color=#F3E2B7>{}</color>", price));
}

// Cells go back to the pool on every redraw and come out bound to other boxes.
TEST_F(ShopPage, EveryCellShowsItsOwnBoxsTimeAfterManyRedraws) {
  OpenShop();
  for (int redraw = 0; redraw < 6; ++redraw) {
    // Even rounds leave for the battle tab and odd ones return, so the sixth ends on the shop.
    player.Tap(redraw % 2 ? "ShopTab/m_btnSelect" : "BattleTab/m_btnSelect");
    player.Advance(0.5f);
  }
  OpenShop();
  player.Advance(2);
  // Box 0 is skipped, as it is ready and has no time left to show.
  for (int box = 1; box < kFreeBoxCount; ++box) {
    EXPECT_EQ(player.TextOf(fmt::format("FreeBoxItem[{}]/m_txtTimer", box)), TimerComponent::GetTimeFormat(Left(box)))
        << box;
  }
}

TEST_F(ShopPage, ABoxOpenedBeforeAsksForAVideoWhenTheShopSaysSo) {
  OpenAFreeBoxAndWaitItOut();
  EXPECT_TRUE(player.Shows("FreeBoxItem[0]/m_goAdLabel"));
  player.Tap("FreeBoxItem[0]");
  Settle();
  // The tap must lead to the video prompt and not straight to an award.
  ASSERT_TRUE(player.Shows("WatchAdOpenFreeBoxTipUIForm"));
  EXPECT_FALSE(player.Shows("AwardUIForm"));
}

// A hero at level 10 opens the second grade of bought boxes.
class ShopPages : public ShopPlayer {
 protected:
  // Experience is added in steps of 1000 until the level is reached, so the test does not depend
  // on how much each level takes. The base constructor has hired the hero by then.
  ShopPages() {
    while (GameEntry::Character->Get(kFirstHero)->level < 10) GameEntry::Character->AddExp(kFirstHero, 1000);
    OpenShop();
    player.Advance(1);
  }
  std::string Grade() const { return player.TextOf("m_txtCurrencyBoxGrade"); }
  // Across the middle of the strip, leaving the release a few frames after the last move.
  void Swipe(float dx) {
    const Vec2 middle = player.Find("BoughtBoxes").WorldPosition();
    player.DragBetween(middle - Vec2{dx / 2, 0}, middle + Vec2{dx / 2, 0});
    player.Advance(1);
  }
};

TEST_F(ShopPages, TheArrowsAndASwipeTurnThePageAndTheEndsHoldIt) {
  ASSERT_EQ(GameEntry::MyShop->DeblockMaxPageIndex(), 2);
  const std::string first = Grade();
  ASSERT_TRUE(player.Shows("m_btnRight"));
  EXPECT_FALSE(player.Shows("m_btnLeft"));
  player.Tap("m_btnRight");
  player.Advance(1);
  const std::string second = Grade();
  EXPECT_NE(second, first);
  EXPECT_TRUE(player.Shows("m_btnLeft"));
  EXPECT_FALSE(player.Shows("m_btnRight"));

  Swipe(-300);  // Further on from the last page.
  EXPECT_EQ(Grade(), second);
  Swipe(300);
  EXPECT_EQ(Grade(), first);
  Swipe(300);  // Back from the first.
  EXPECT_EQ(Grade(), first);
  // A swipe past the end may pull the strip along, but it must come to rest at 0.
  EXPECT_EQ(player.Find("m_rectfParent").LocalPosition().x, 0);
}

}  // namespace
}  // namespace Lumenfall
