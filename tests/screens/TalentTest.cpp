/*
 * Drives the talent tree through taps on a running game and checks the result both on screen and
 * in the hero's own data. The fixture recruits a hero and levels it to 3, and the tests then open
 * the tree, where a spent point opens a tier and a tier's talent opens a popup of its own. Popups
 * take time to go, so the tests wait for one to vanish before they carry on. Two tests end with a
 * kill and restart, which catches a change that was never saved.
 */
#include "engine/widgets/Slider.h"
#include "screens/HeroPlayer.h"

namespace Lumenfall {
namespace {

constexpr int kAldric = 1;
constexpr int kLanternSlash = 101;  // A talent of the first tier.
constexpr int kTalentLevel = 3;

class Talents : public testing::Test {
 protected:
  Talents() {
    player.Recruit(0);
    player.LevelTo(kAldric, kTalentLevel);
  }

  // Points and rank are looked up afresh on each call, so after a restart they read the reloaded
  // hero.
  int UsedPoints() const { return player.Hero(kAldric).talentData.TalenTreeUsedPointCount; }
  int Rank() const { return player.Heroes().GetSkillRankFromSkillArray(kAldric, kLanternSlash); }
  float Bar() const { return player.Find("DowerUIForm/m_sldTalentTree").Require<Slider>().Value(); }

  void OpenTree() {
    player.Tap("btn_talent");
    player.WaitFor("DowerUIForm/AddPoint");
  }
  // Needs the tree on screen. Two buttons are named m_btnUpgrade: the one in the tier opens the
  // popup, the one in the popup learns a rank.
  void OpenFirstTalent() {
    player.Tap("DowerUIForm/Tier1/DowerIconItem/m_btnUpgrade");
    player.WaitFor("DowerInfoUIForm/m_txtLevel");
  }

  HeroPlayer player;
};

TEST_F(Talents, APointOpensATierAndARankIsLearntAndBothSurviveARestart) {
  OpenTree();
  EXPECT_EQ(Bar(), 0);
  player.Tap("DowerUIForm/AddPoint");
  EXPECT_EQ(UsedPoints(), 1);
  EXPECT_GT(Bar(), 0);
  EXPECT_TRUE(player.Shows("Tier1/DowerStatusItem/m_goEnable"));

  OpenFirstTalent();
  EXPECT_THAT(player.TextOf("DowerInfoUIForm/m_txtLevel"), testing::StartsWith("0/"));
  EXPECT_FALSE(player.Shows("DowerInfoUIForm/m_txtUpgradeBuff")) << "an unlearnt talent shows no next rank";
  EXPECT_TRUE(player.Android.BannerVisible());
  player.Tap("DowerInfoUIForm/m_btnUpgrade");
  EXPECT_EQ(Rank(), 1);
  EXPECT_THAT(player.TextOf("DowerInfoUIForm/m_txtLevel"), testing::StartsWith("1/"));

  player.KillAndRestart();
  EXPECT_EQ(UsedPoints(), 1);
  EXPECT_EQ(Rank(), 1);
}

// With the upgrade button or without it, the talent's popup ends just under the last thing that it shows.
TEST_F(Talents, TheTalentsPopupEndsJustUnderWhatItShows) {
  // Taking the difference of two lower edges cancels out where the popup stands: an element ending
  // at 340 in a frame ending at 300 gives 40.
  const auto foot = [this](std::string_view last) {
    player.Advance(0.5f);
    return player.Find(last).WorldRect().min.y - player.Find("DowerInfoUIForm/Frame").WorldRect().min.y;
  };
  OpenTree();
  OpenFirstTalent();
  ASSERT_FALSE(player.Shows("DowerInfoUIForm/m_btnUpgrade")) << "its tier is still closed";
  // Measured before the point is spent, as that point opens the tier and brings the button.
  const float withoutButton = foot("DowerInfoUIForm/Now");
  player.Tap("DowerInfoUIForm/Close");
  player.WaitUntil([this] { return !player.Shows("DowerInfoUIForm"); }, "the talent to close");
  player.Tap("DowerUIForm/AddPoint");
  OpenFirstTalent();
  ASSERT_TRUE(player.Shows("DowerInfoUIForm/m_btnUpgrade"));
  EXPECT_NEAR(withoutButton, foot("DowerInfoUIForm/m_btnUpgrade"), 1);
}

TEST_F(Talents, AResetAfterAVideoGivesEveryPointBack) {
  OpenTree();
  player.Tap("DowerUIForm/AddPoint");
  OpenFirstTalent();
  player.Tap("DowerInfoUIForm/m_btnUpgrade");
  player.Tap("DowerInfoUIForm/Close");
  player.WaitUntil([this] { return !player.Shows("DowerInfoUIForm"); }, "the talent to close");

  player.Tap("DowerUIForm/Reset");
  player.Tap("ResetTalentDataUIForm/Accept");
  player.WaitUntil([this] { return !player.Shows("ResetTalentDataUIForm"); }, "the reset popup to close");
  EXPECT_EQ(UsedPoints(), 0);
  EXPECT_EQ(Rank(), 0);
  EXPECT_EQ(Bar(), 0);
  EXPECT_TRUE(player.Shows("Tier1/DowerStatusItem/m_goDisable"));
  // The spent point may have been saved earlier, so this shows that the reset was saved over it.
  player.KillAndRestart();
  EXPECT_EQ(UsedPoints(), 0);
}

TEST_F(Talents, ClosingTheTreeBringsBackTheSkillGuideThatWaitedForIt) {
  // The first talent guide is over; with it still to come, the guide would show that one first.
  GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentOver);
  // Put off is the state to start from: closing the tree has to turn it into showing.
  GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentPutOff);
  OpenTree();
  player.Tap("DowerUIForm/Close");
  player.WaitUntil([this] { return !player.Shows("DowerUIForm"); }, "the tree to close");
  player.WaitFor("TalentTutorial");
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentShowing);
}

}  // namespace
}  // namespace Lumenfall
