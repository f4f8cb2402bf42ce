/*
 * Checks when and how often rewards reach the player's gold and diamonds, with kills of the game
 * at awkward moments. An award is paid when its popup closes, or at the next start if the game
 * died while it was showing. Offline gold goes through two popups: the offer is claimed, plain or
 * doubled by a video, and the award popup that follows pays it. The tests therefore close the
 * award or restart before they compare balances.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "framework/save/SettingComponent.h"
#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/reward/AwardLedger.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

using RewardPopup = ShopPlayer;

// With 0 gold the gold line stays hidden, and the diamond count stays at 0 until the close.
TEST_F(RewardPopup, GoldAndDiamondsArriveWhenItClosesAndOnlyThen) {
  const double gold = Gold();
  ShowAward(AwardUIFormData::Currency(0, 50));
  Settle();
  EXPECT_FALSE(player.Shows("AwardUIForm/m_GoldInfo"));
  EXPECT_TRUE(player.Shows("AwardUIForm/m_DiamondInfo"));
  EXPECT_EQ(Gems(), 0);
  // Counted while the popup is already up, so that only an interstitial shown by the close makes
  // the difference of one.
  const int interstitials = player.Android.TimesShown(AdsType::AT_Interstitial);
  CloseAward();
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(player.Android.TimesShown(AdsType::AT_Interstitial), interstitials + 1);
}

// The picture above the amounts is of what the reward holds.
TEST_F(RewardPopup, ItsPictureShowsTheCurrencyItHolds) {
  struct Case {
    int gold;
    int diamonds;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {300, 0, {"art_gold_pile"}}, {0, 50, {"art_diamond_pile"}}, {300, 50, {"art_gold_pile", "art_diamond_pile"}}};
  for (const Case& reward : cases) {
    SCOPED_TRACE(fmt::format("{} gold and {} diamonds", reward.gold, reward.diamonds));
    ShowAward(AwardUIFormData::Currency(reward.gold, reward.diamonds));
    Settle();
    std::vector<std::string> shown;
    for (const Image* image : player.Find("AwardUIForm/m_CurrencyArt").GetAllInChildren<Image>()) {
      const SpriteRef& sprite = image->GetSprite();
      // Images hidden in the hierarchy are left out, as are those whose sprite is not one of the
      // art_ pictures. The comparison below is of whole vectors, so the order counts too: gold
      // before diamonds.
      if (image->GetNode().ActiveInHierarchy() && sprite && sprite->name.starts_with("art_"))
        shown.push_back(sprite->name);
    }
    EXPECT_EQ(shown, reward.pictures);
    CloseAward();
  }
}

// The second award is asked for while the first is up and gets no popup of its own. One close must
// pay both, 50 + 7 = 57, and the restart shows that nothing is left over to be paid again.
TEST_F(RewardPopup, OneDroppedBecauseAnotherShowsStillArrivesOnce) {
  ShowAward(AwardUIFormData::Currency(0, 50));
  ShowAward(AwardUIFormData::Currency(0, 7));
  Settle();
  CloseAward();
  EXPECT_EQ(Gems(), 57);
  player.KillAndRestart();
  PastTheStory();
  EXPECT_EQ(Gems(), 57);
}

TEST_F(RewardPopup, OneOpenWhenTheGameIsKilledArrivesOnceAtTheNextStart) {
  ShowAward(AwardUIFormData::Currency(300, 20));
  Settle();
  // Read while the popup is still open, so the 300 is not yet in it. The first restart must add it
  // and the second must not.
  const double gold = Gold();
  player.KillAndRestart();
  EXPECT_EQ(Gold(), gold + 300);
  EXPECT_EQ(Gems(), 20);
  player.KillAndRestart();
  EXPECT_EQ(Gold(), gold + 300);
  EXPECT_EQ(Gems(), 20);
}

TEST_F(RewardPopup, TheToastRisesAndGoesAfterASecondAndASecondOneIsDropped) {
  UIExtension::ShowToastText("first");
  player.Frames(2);
  UIExtension::ShowToastText("second");
  player.Frames(2);
  EXPECT_EQ(player.TextOf("TipUIForm"), "first");
  // The toast has already had a few frames, so 1.1 seconds more takes it past its one second. Had
  // the second text been queued, a toast would still show here.
  player.Advance(1.1f);
  EXPECT_FALSE(player.Shows("TipUIForm"));
}

// Offline gold needs the first hero to have been recruited in the guide, and time away.
class OfflineGold : public ShopPlayer {
 protected:
  // Two hours in seconds, handed to the restart as the time away.
  static constexpr double kAway = 2 * 3600;

  // Leaves the offer open, with its amount in offered and the earlier balance in goldBefore. An
  // ASSERT that fails here ends only this helper, not the test that called it.
  void ComeBack() {
    Settings().SetInt(GameDataComponent::kOffLineKey, 1);
    player.Frames();
    // Taken before the kill, so that gold paid by the restart itself, without a claim, would show
    // up in the tests' sums.
    goldBefore = Gold();
    player.KillAndRestart(kAway);
    PastTheStory();
    Settle();
    ASSERT_TRUE(player.Shows("OffLineRewardUIForm"));
    offered = std::stoi(player.TextOf("OffLineRewardUIForm/Number"));
  }
  static KeyValueStore& Settings() { return *GameEntry::Setting; }

  double goldBefore = 0;
  int offered = 0;
};

TEST_F(OfflineGold, IsClaimedAfterARestartAndOnlyOnce) {
  ComeBack();
  ASSERT_GT(offered, 0);
  player.Tap("OffLineRewardUIForm/m_btnClaim");
  EXPECT_FALSE(player.Shows("OffLineRewardUIForm")) << "gone before a second tap could land";
  Settle();
  CloseAward();
  EXPECT_EQ(Gold(), goldBefore + offered);
  // Away for 1 instead of kAway, so an offer seen now could only be the old one coming back.
  player.KillAndRestart(1);
  PastTheStory();
  Settle();
  EXPECT_FALSE(player.Shows("OffLineRewardUIForm"));
  EXPECT_EQ(Gold(), goldBefore + offered);
}

TEST_F(OfflineGold, IsPaidOnceWhateverTheOrderOfTapsAndVideoAnswers) {
  ComeBack();
  // With no answer set, the video stays pending, and the test gives the answers itself after both
  // taps.
  player.Android.VideoAnswer.reset();
  player.Tap("OffLineRewardUIForm/m_btnAdBoubleClaim");
  player.Tap("OffLineRewardUIForm/m_btnAdBoubleClaim");
  player.Android.AnswerVideo(CallBackStatus::CALL_SUCCESS);
  player.Android.AnswerVideo(CallBackStatus::CALL_SUCCESS);
  player.Frames(2);
  // Tapped only if the offer is still up, to try for the plain claim on top of the doubled one.
  // With 100 offered the balance must grow by 200, not by 300 or 400.
  if (player.Shows("OffLineRewardUIForm")) player.Tap("OffLineRewardUIForm/m_btnClaim");
  Settle();
  CloseAward();
  EXPECT_EQ(Gold(), goldBefore + 2 * offered);
}

TEST_F(OfflineGold, AFailedDoublingVideoLeavesThePlainClaim) {
  ComeBack();
  FailVideos();
  player.Tap("OffLineRewardUIForm/m_btnAdBoubleClaim");
  player.Advance(1);
  // The failed video must leave the offer open, or the plain claim below would have nothing to
  // tap.
  ASSERT_TRUE(player.Shows("OffLineRewardUIForm"));
  player.Tap("OffLineRewardUIForm/m_btnClaim");
  Settle();
  CloseAward();
  EXPECT_EQ(Gold(), goldBefore + offered);
}

TEST_F(OfflineGold, ClosingItForfeitsTheGold) {
  ComeBack();
  player.Tap("OffLineRewardUIForm/Close");
  Settle();
  // No award popup may follow, since that is what would pay the gold.
  EXPECT_FALSE(player.Shows("AwardUIForm"));
  EXPECT_EQ(Gold(), goldBefore);
  player.KillAndRestart(1);
  Settle();
  EXPECT_FALSE(player.Shows("OffLineRewardUIForm"));
  EXPECT_EQ(Gold(), goldBefore);
}

// Killed while the offer shows, and again while the gold it paid is on show: it is paid once, plain or doubled.
TEST_F(OfflineGold, SurvivesKillsUntilItIsClaimedAndIsPaidOnce) {
  for (const bool doubled : {false, true}) {
    // Each round takes its own goldBefore, so the gold paid in the plain round is already part of
    // the base for the doubled one.
    ComeBack();
    player.KillAndRestart(1);
    Settle();
    ASSERT_TRUE(player.Shows("OffLineRewardUIForm")) << doubled;
    EXPECT_EQ(std::stoi(player.TextOf("OffLineRewardUIForm/Number")), offered) << doubled;
    player.Tap(doubled ? "OffLineRewardUIForm/m_btnAdBoubleClaim" : "OffLineRewardUIForm/m_btnClaim");
    Settle();
    ASSERT_TRUE(player.Shows("AwardUIForm")) << doubled;
    // Killed with the award popup open and never closed, so the payment has to come from the
    // restart: offered once, or twice when doubled.
    player.KillAndRestart(1);
    Settle();
    EXPECT_FALSE(player.Shows("OffLineRewardUIForm")) << doubled;
    EXPECT_EQ(Gold(), goldBefore + (doubled ? 2 : 1) * offered) << doubled;
  }
}

}  // namespace
}  // namespace Lumenfall
