#include <gmock/gmock.h>

#include "state/bag/BagComponent.h"
#include "state/timer/TimerComponent.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

using ShopPage = ShopPlayer;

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
  GameEntry::Property->AddGem(price);
  player.Frames(2);
  EXPECT_EQ(player.TextOf("DiamondBoxItem[0]/Number"), fmt::format("<color=#F3E2B7>{}</color>", price));
}

// Cells go back to the pool on every redraw and come out bound to other boxes.
TEST_F(ShopPage, EveryCellShowsItsOwnBoxsTimeAfterManyRedraws) {
  OpenShop();
  for (int redraw = 0; redraw < 6; ++redraw) {
    player.Tap(redraw % 2 ? "ShopTab/m_btnSelect" : "BattleTab/m_btnSelect");
    player.Advance(0.5f);
  }
  OpenShop();
  player.Advance(2);
  for (int box = 1; box < kFreeBoxCount; ++box) {
    EXPECT_EQ(player.TextOf(fmt::format("FreeBoxItem[{}]/m_txtTimer", box)), TimerComponent::GetTimeFormat(Left(box)))
        << box;
  }
}

TEST_F(ShopPage, ABoxOpenedBeforeAsksForAVideoWhenTheShopSaysSo) {
  GameEntry::MyShop->Orvik = true;
  OpenShop();
  player.Tap("FreeBoxItem[0]");
  CloseAward();
  TimerData& timer = *GameEntry::MyShop->GetTimer(0);
  timer.CurrentSecond = timer.TotalSecond;
  player.Advance(1.5f);
  EXPECT_TRUE(player.Shows("FreeBoxItem[0]/m_goAdLabel"));
  player.Tap("FreeBoxItem[0]");
  Settle();
  ASSERT_TRUE(player.Shows("WatchAdOpenFreeBoxTipUIForm"));
  EXPECT_FALSE(player.Shows("AwardUIForm"));
}

}  // namespace
}  // namespace Lumenfall
