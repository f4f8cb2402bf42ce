#include <gmock/gmock.h>

#include <functional>

#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

int UnlockedCells() {
  int unlocked = 0;
  int used = 0;
  GameEntry::MyStroage->GetAllDeblockGridCountAndUsedCount(unlocked, used);
  return unlocked;
}

std::vector<BoxData> BoughtBoxes() {
  std::vector<BoxData> boxes;
  for (int currency : {kGoldCurrency, kDiamondCurrency})
    std::ranges::copy(*GameEntry::MyShop->Item(currency, 1), std::back_inserter(boxes));
  return boxes;
}

struct Offer {
  const char* popup;
  // Brings the offer up as the player would, where a screen of the game offers it.
  std::function<void(TestPlayer&)> open;
  // What a watched video gives, as a number that changes.
  std::function<double()> measure;
};

void OnTheShopPage(TestPlayer& player, const char* button) {
  player.Tap("ShopTab/m_btnSelect");
  player.Advance(0.5f);
  player.Tap(button);
}

// Sums the prices, which a new stock changes with near certainty.
double Stock() {
  double sum = 0;
  for (const BoxData& box : BoughtBoxes()) sum += box.EquipPrice * 7 + box.EquipID;
  return sum;
}

const Offer kOffers[] = {
    {"FreeBoxTimeSpeedUpUIForm", [](TestPlayer& player) { OnTheShopPage(player, "m_btnAdSpeedUpFreeBox"); },
     [] { return double(GameEntry::MyShop->TodayFreeBoxTimeSpeedUpSurplusCount()); }},
    {"RefurbishCurrencyBoxUIForm", [](TestPlayer& player) { OnTheShopPage(player, "m_btnAdRefurbishCurrencyBox"); },
     Stock},
    {"MoreGoldUIForm", [](TestPlayer& player) { player.Tap("m_btnMoreGold"); },
     [] { return GameEntry::Property->GetGold(); }},
};

// The storage unlock takes its video from the built-in advert manager, which grants at once and cannot refuse.
const Offer kUnrefusableOffers[] = {
    {"DeblockStroageGridUIForm", [](TestPlayer&) { UIExtension::OpenPopup("DeblockStroageGridUIForm"); },
     [] { return double(UnlockedCells()); }},
};

class AdvertOffers : public ShopPlayer, public testing::WithParamInterface<Offer> {
 protected:
  void OpenOffer() {
    GetParam().open(player);
    Settle();
    ASSERT_TRUE(player.Shows(GetParam().popup));
    player.Tap(std::string(GetParam().popup) + "/Accept");
    player.Advance(1);
    if (player.Shows("AwardUIForm")) CloseAward();
  }
};

TEST_P(AdvertOffers, AWatchedVideoGrantsTheOfferAndClosesIt) {
  const double before = GetParam().measure();
  OpenOffer();
  EXPECT_FALSE(player.Shows(GetParam().popup));
  EXPECT_NE(GetParam().measure(), before);
  EXPECT_FALSE(player.Android.BannerVisible());
}

using RefusableOffers = AdvertOffers;

TEST_P(RefusableOffers, AFailedVideoGrantsNothingAndLeavesTheOfferOpen) {
  FailVideos();
  const double before = GetParam().measure();
  OpenOffer();
  EXPECT_TRUE(player.Shows(GetParam().popup));
  EXPECT_TRUE(player.Android.BannerVisible());
  EXPECT_EQ(GetParam().measure(), before);
  player.Tap(std::string(GetParam().popup) + "/Close");
  Settle();
  EXPECT_FALSE(player.Shows(GetParam().popup));
  EXPECT_FALSE(player.Android.BannerVisible());
}

std::string NameOf(const testing::TestParamInfo<Offer>& offer) { return offer.param.popup; }

INSTANTIATE_TEST_SUITE_P(Refusable, AdvertOffers, testing::ValuesIn(kOffers), NameOf);
INSTANTIATE_TEST_SUITE_P(Unrefusable, AdvertOffers, testing::ValuesIn(kUnrefusableOffers), NameOf);
INSTANTIATE_TEST_SUITE_P(EachOffer, RefusableOffers, testing::ValuesIn(kOffers), NameOf);

// A box opened before, once the shop asks for videos. Its video too comes from the built-in manager.
class FreeBoxVideoOffer : public ShopPlayer {
 protected:
  void OfferTheVideo() {
    OpenAFreeBoxAndWaitItOut();
    player.Tap("FreeBoxItem[0]");
    Settle();
    ASSERT_TRUE(player.Shows("WatchAdOpenFreeBoxTipUIForm"));
    player.Tap("WatchAdOpenFreeBoxTipUIForm/Accept");
    EXPECT_FALSE(player.Shows("WatchAdOpenFreeBoxTipUIForm")) << "it closes as soon as it has asked";
    player.Advance(1);
  }
};

TEST_F(FreeBoxVideoOffer, AWatchedVideoOpensTheBox) {
  OfferTheVideo();
  EXPECT_TRUE(player.Shows("AwardUIForm/m_EquipInfo"));
  EXPECT_EQ(GameEntry::MyShop->Item(0)->OpenCount, 2);
}

}  // namespace
}  // namespace Lumenfall
