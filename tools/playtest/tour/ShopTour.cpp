#include "playtest/tour/Tour.h"
#include "playtest/tour/TourPlayer.h"
#include "shell/GameEntry.h"
#include "shell/ui/UIExtension.h"
#include "state/reward/AwardLedger.h"
#include "state/shop/ShopComponent.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {
using TourPlayer::CloseWith;
using TourPlayer::StartAsAPlayer;

// The shop page, a free and a bought box with their rewards, and the two offers of the page.
LUMENFALL_TOUR(Shop) {
  StartAsAPlayer(tour);
  tour.Tap("ShopTab/m_btnSelect");
  tour.Shot("MainView-shop-ready");
  tour.Tap("FreeBoxItem[0]");
  tour.Shot("AwardUIForm-piece");
  tour.Tap("AwardUIForm/Close");
  tour.Shot("MainView-shop-cooling", 1);
  tour.Tap("m_btnAdSpeedUpFreeBox");
  tour.Shot("FreeBoxTimeSpeedUpUIForm");
  CloseWith(tour, "FreeBoxTimeSpeedUpUIForm");
  tour.Tap("m_btnAdRefurbishCurrencyBox");
  tour.Shot("RefurbishCurrencyBoxUIForm");
  CloseWith(tour, "RefurbishCurrencyBoxUIForm");
  tour.Tap("GoldBoxItem[0]");
  tour.Shot("AwardUIForm-bought");
  tour.Tap("AwardUIForm/Close");
  tour.Shot("MainView-shop-bought", 0.5f);
  tour.Tap("DiamondBoxItem[0]");
  tour.Shot("TipUIForm", 0.2f);
}

// A box that has been opened before asks for a video once the shop is set to ask.
LUMENFALL_TOUR(FreeBoxVideo) {
  StartAsAPlayer(tour);
  GameEntry::MyShop->Orvik = true;
  tour.Tap("ShopTab/m_btnSelect");
  tour.Advance(0.5f);
  tour.Tap("FreeBoxItem[0]");
  tour.Tap("AwardUIForm/Close");
  GameEntry::MyShop->GetTimer(0)->CurrentSecond = GameEntry::MyShop->GetTimer(0)->TotalSecond;
  tour.Advance(1.5f);
  tour.Shot("MainView-shop-video");
  tour.Tap("FreeBoxItem[0]");
  tour.Shot("WatchAdOpenFreeBoxTipUIForm");
}

// The popups that the main view's side buttons and the start-up open.
LUMENFALL_TOUR(SidePopups) {
  StartAsAPlayer(tour);
  tour.Tap("m_btnSetting");
  tour.Shot("SettingUIForm");
  tour.Tap("SettingUIForm/SelectColor");
  tour.Tap("SettingUIForm/Check");
  tour.Tap("SettingUIForm/m_btnMusic");
  tour.Shot("SettingUIForm-chosen");
  CloseWith(tour, "SettingUIForm");

  UIExtension::OpenPopup("MoreGoldUIForm", MoreGoldUIFormData{.GoldCount = 1200, .TodaySurplusCount = 2147483647});
  tour.Shot("MoreGoldUIForm");
  CloseWith(tour, "MoreGoldUIForm");

  // Offered as the start offers it, so that the claim finds it owed.
  OfferOfflineGold(OffLineRewardUIFormData{.OffLineTime = 3 * 3600 + 25 * 60 + 7,
                                           .RewardGoldCount = 4100,
                                           .EnableDoubleReward = true,
                                           .AdRewardGoldCount = 8200});
  tour.Shot("OffLineRewardUIForm");
  tour.Tap("OffLineRewardUIForm/m_btnClaim");
  tour.Shot("AwardUIForm-gold");
  tour.Tap("AwardUIForm/Close");

  ShowAward(AwardUIFormData::Currency(0, 50));
  tour.Shot("AwardUIForm-diamonds");
  tour.Tap("AwardUIForm/Close");
  ShowAward(AwardUIFormData::Currency(10000, 10000));
  tour.Shot("AwardUIForm-both");
  tour.Tap("AwardUIForm/Close");

  UIExtension::OpenPopup("DeblockStroageGridUIForm");
  tour.Shot("DeblockStroageGridUIForm");
  CloseWith(tour, "DeblockStroageGridUIForm");

  UIExtension::OpenPopup("BreakTipUIForm", BreakTipUIFormData{});
  tour.Shot("BreakTipUIForm");
  CloseWith(tour, "BreakTipUIForm");
}

}  // namespace Lumenfall
