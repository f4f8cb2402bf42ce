/*
 * Drives the main view with taps, messages and saved records, and reads the result back from its
 * nodes. The fixture starts a game with bare pages and gets past the story, so its tests begin on
 * the heroes page. Some tests write the guide's stage or the collection's records straight into
 * the game's state and then run frames, which shows that the view picks up such changes by itself.
 * A parameterized suite pairs stages of the guide with tabs.
 */
#include <gmock/gmock.h>

#include "app/ShippedAssets.h"
#include "engine/widgets/Image.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/messages/MainViewMessages.h"
#include "state/reward/CollectionBook.h"
#include "ui/guide/GuideStage.h"
#include "ui/main/CurrencyBars.h"
#include "ui/main/MainView.h"

namespace Lumenfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;

class MainViewTest : public testing::Test {
 protected:
  MainViewTest() {
    assets.WithBarePages();
    player.Start();
    player.TellTheStory();
  }

  // Relies on the constructor having brought the game as far as the main view.
  MainView& View() const {
    return *dynamic_cast<MainView*>(GameEntry::UI->GetUIForm("Assets/Project/UI/UIPrefabs/Main/MainView.prefab"));
  }
  // From 1, in tab order.
  float PageScaleY(int page) const { return player.Find("Pages").Child(page - 1).Child(0).Scale().y; }
  void TapTab(const std::string& tab) { player.Tap(tab + "Tab/m_btnSelect"); }

  // Declared before the player, which takes the root folder from it and, being destroyed first,
  // never outlives the folder.
  ShippedAssets assets;
  TestPlayer player{{.assetRoot = assets.Root()}};
  Tracked listener;
};

TEST_F(MainViewTest, OpensOnTheHeroesPageWithTheOthersFolded) {
  // Five pages lie evenly between 0 and 1, so a page's position is its index from 0 divided by 4:
  // the third is at 2 / 4 = 0.5.
  EXPECT_THAT(View().PagePositions(), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(View().CurrentPage(), MainPage::kHero);
  for (int page = 1; page <= 5; ++page) EXPECT_EQ(PageScaleY(page), page == MainPage::kHero ? 1 : 0) << page;
}

TEST_F(MainViewTest, ATabSlidesToItsPageAndIgnoresTapsOnTheWay) {
  TapTab("Shop");
  EXPECT_TRUE(GameEntry::UI->Tweening);
  EXPECT_EQ(PageScaleY(MainPage::kShop), 1);
  EXPECT_EQ(PageScaleY(MainPage::kHero), 1) << "both ends of the slide stay unfolded";
  // Tapped while the slide is still running. If the tap counted, the view would not rest on the
  // shop below.
  TapTab("Battle");
  player.Advance(MainView::kSlideSeconds);
  EXPECT_FALSE(GameEntry::UI->Tweening);
  EXPECT_EQ(View().CurrentPage(), MainPage::kShop);
  EXPECT_EQ(PageScaleY(MainPage::kHero), 0);
  EXPECT_TRUE(player.Find("ShopTab/m_goOn").Active());
  EXPECT_FALSE(player.Shows("HeroesTab/m_goOn"));
}

TEST_F(MainViewTest, TheTabOfThePageShownPlaysItsSoundButSlidesNowhere) {
  // Drops the sounds of the start, so that the one found below can only come from the tap.
  player.Audio.Played.clear();
  TapTab("Heroes");
  EXPECT_FALSE(GameEntry::UI->Tweening);
  EXPECT_EQ(View().CurrentPage(), MainPage::kHero);
  EXPECT_THAT(player.Audio.Played, Contains("103"));
}

TEST_F(MainViewTest, ALockedTabSaysWhatUnlocksIt) {
  // The tests below compare only the red channel: under 1 for a tab that is tinted as locked,
  // exactly 1 for an open one.
  const auto tint = [&](const std::string& tab) {
    return player.Find(tab + "Tab/m_imgButton").Get<Image>()->GetColor();
  };
  EXPECT_LT(tint("Storage").r, 1);
  EXPECT_LT(tint("Furnace").r, 1);
  EXPECT_EQ(tint("Shop").r, 1);
  TapTab("Storage");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Clear chapter 1 to unlock this.");
  player.Advance(3);
  TapTab("Furnace");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Clear chapter 4 to unlock this.");
  player.Advance(1);
  EXPECT_EQ(View().CurrentPage(), MainPage::kHero);
}

TEST_F(MainViewTest, TheSideButtonsAppearAsSoonAsTheGuideIsFarEnough) {
  // Only the stage is written and no message is sent, so the buttons can follow it only if the
  // view looks at the stage as frames pass.
  GuideStage::Set(GuideStage::kCollect);
  player.Frames();
  EXPECT_FALSE(player.Shows("m_btnSetting"));
  EXPECT_FALSE(player.Shows("illstratedBtn"));
  // A guide popup writes its stage when it opens, after the message that ended the step before.
  GuideStage::Set(GuideStage::kMoreBoxes);
  player.Frames();
  EXPECT_TRUE(player.CanReach(player.Find("m_btnSetting")));
  EXPECT_TRUE(player.CanReach(player.Find("illstratedBtn")));
}

TEST_F(MainViewTest, TheCollectionDotShowsWhileAMilestoneCanBeClaimed) {
  // Overwrites both records: the book gets pieces numbered from 1 to the given count, and the
  // claimed milestones replace the earlier list.
  const auto collect = [](int pieces, std::vector<int> claimed) {
    IllustratedData book;
    for (int piece = 0; piece < pieces; ++piece) book.equipDic[piece + 1] = {};
    GameEntry::Setting->SetObject(IllustratedData::kKey, book);
    GameEntry::Setting->SetObject(IllustratedRewardData::kKey, IllustratedRewardData{std::move(claimed)});
  };
  GuideStage::Set(GuideStage::kMoreBoxes);
  player.Frames();
  EXPECT_FALSE(player.Shows("illTip"));
  collect(5, {1, 2});  // The third milestone asks for five pieces.
  player.Frames();
  EXPECT_TRUE(player.Shows("illTip"));
  // One piece short of the third milestone, with the first two already claimed, so nothing is left
  // to claim and the dot has to go out again.
  collect(4, {1, 2});
  player.Frames();
  EXPECT_FALSE(player.Shows("illTip"));
}

TEST_F(MainViewTest, ATabShowsTheRedDotThatIsAskedFor) {
  EXPECT_FALSE(player.Shows("ShopTab/redTips"));
  // FireNow delivers the message within the call, so the dot can be checked without running a
  // frame.
  GameEntry::Event->FireNow(this, RequestMainRedPointTipEventArgs::Create({}, MainPage::kShop, true));
  EXPECT_TRUE(player.Shows("ShopTab/redTips"));
  EXPECT_FALSE(player.Shows("BattleTab/redTips"));
  GameEntry::Event->FireNow(this, RequestMainRedPointTipEventArgs::Create({}, MainPage::kShop, false));
  EXPECT_FALSE(player.Shows("ShopTab/redTips"));
}

struct GuideTap {
  int stage;
  const char* tab;
  bool advances;
};

class GuideTabs : public MainViewTest, public testing::WithParamInterface<GuideTap> {};

TEST_P(GuideTabs, OnlyTheAwaitedTabMovesTheGuideOn) {
  int steps = 0;
  // Counts the message that closes a guide step, which stands here for the guide moving on.
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(&listener, [&steps] { ++steps; });
  GuideStage::Set(GetParam().stage);
  TapTab(GetParam().tab);
  EXPECT_EQ(steps, GetParam().advances ? 1 : 0);
}

// Each tab appears with a stage that awaits it and with one that does not, so the tab alone cannot
// decide the outcome. Heroes at kFreeBox also shows that a tab moves the guide on when its page is
// already the one shown.
INSTANTIATE_TEST_SUITE_P(
    MainView, GuideTabs,
    testing::Values(GuideTap{GuideStage::kRecruit, "Shop", true}, GuideTap{GuideStage::kFreeBox, "Shop", false},
                    GuideTap{GuideStage::kFreeBox, "Heroes", true}, GuideTap{GuideStage::kChooseHero, "Battle", true},
                    GuideTap{GuideStage::kCollect, "Shop", true}, GuideTap{GuideStage::kTapPiece, "Heroes", false},
                    GuideTap{GuideStage::kDone, "Battle", false}));

TEST(GoldBarText, HasNoSeparatorsAndNoPointForAWholeAmount) {
  // Seven digits are one more than the six that default floating-point formatting such as %g
  // keeps, which would give 1.23457e+06.
  EXPECT_EQ(GoldBar::Format(1234567), "1234567");
  EXPECT_EQ(GoldBar::Format(0), "0");
  EXPECT_EQ(GoldBar::Format(12.5), "12.5");
}

}  // namespace
}  // namespace Lumenfall
