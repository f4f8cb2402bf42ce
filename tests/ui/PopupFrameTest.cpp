/*
 * Opens popups over the shop page and checks that the controls beneath cannot be reached until the
 * popup closes. A table gives each popup's name and data, and one parameterised test runs once for
 * each row. The reward popup is opened by ShowAward and has its own test.
 */
#include <gmock/gmock.h>

#include "shell/ui/UIExtension.h"
#include "state/reward/AwardLedger.h"
#include "state/reward/RewardFormData.h"
#include "ui/ShopPlayer.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {
namespace {

struct Popup {
  const char* name;
  std::any userData;
};

// The 0 is an int held in the std::any, whereas {} leaves it empty.
const Popup kPopups[] = {
    {"SettingUIForm", {}},
    {"FreeBoxTimeSpeedUpUIForm", {}},
    {"RefurbishCurrencyBoxUIForm", {}},
    {"DeblockStroageGridUIForm", {}},
    {"WatchAdOpenFreeBoxTipUIForm", 0},
    {"MoreGoldUIForm", MoreGoldUIFormData{.GoldCount = 60, .TodaySurplusCount = 3}},
    {"OffLineRewardUIForm", OffLineRewardUIFormData{.OffLineTime = 600, .RewardGoldCount = 10}},
    {"BreakTipUIForm", BreakTipUIFormData{}},
    {"TestShopUIForm", {}},
};

// GetParam() works only in the TEST_P; the TEST_F on this fixture has no parameter set.
class PopupFrame : public ShopPlayer, public testing::WithParamInterface<Popup> {};

TEST_P(PopupFrame, DimsWhatLiesUnderAndClosesAtItsButton) {
  UIExtension::OpenPopup(GetParam().name, GetParam().userData);
  Settle();
  const std::string popup = GetParam().name;
  ASSERT_TRUE(player.Shows(popup));
  EXPECT_FALSE(player.CanReach(player.Find("ShopTab/m_btnSelect")));
  EXPECT_FALSE(player.CanReach(player.Find("m_btnSetting")));
  player.Tap(popup + "/Close");
  Settle();
  EXPECT_FALSE(player.Shows(popup));
  EXPECT_TRUE(player.CanReach(player.Find("ShopTab/m_btnSelect")));
}

// The popup's name becomes the test's suffix, so names in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachPopup, PopupFrame, testing::ValuesIn(kPopups),
                         [](const auto& popup) { return std::string(popup.param.name); });

// The reward popup has no close button: a tap anywhere closes it.
TEST_F(PopupFrame, TheRewardDimsWhatLiesUnderAndATapAnywhereClosesIt) {
  ShowAward(AwardUIFormData::Currency(10, 0));
  Settle();
  EXPECT_FALSE(player.CanReach(player.Find("ShopTab/m_btnSelect")));
  player.TapAt({0, 0});
  Settle();
  EXPECT_FALSE(player.Shows("AwardUIForm"));
}

}  // namespace
}  // namespace Lumenfall
