#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "screens/HeroPlayer.h"

namespace Lumenfall {
namespace {

constexpr int kAldric = 1;
constexpr int kSefa = 2;
// Sefa joins once a hero has reached this chapter.
constexpr int kSefasChapter = 3;

TEST(HeroPage, HeroesAreRecruitedSwitchedAndRememberedAcrossARestart) {
  HeroPlayer player;
  EXPECT_FALSE(player.Shows("Portrait/characterImg"));
  player.Recruit(0);
  EXPECT_EQ(player.Heroes().GetCurrentSelectedId(), kAldric);
  EXPECT_EQ(player.TextOf("Info/nameText"), "Aldric");
  EXPECT_TRUE(player.Shows("Portrait/characterImg"));

  // The second place opens, and recruits, once the heroes have come far enough.
  EXPECT_TRUE(player.Shows("Hero1/m_goLock"));
  player.Tap("Hero1/m_btnHero");
  EXPECT_FALSE(player.Shows("CallHeroUIForm"));
  player.Heroes().SetCharacterChapterData(kAldric, kSefasChapter, 0);
  player.Frames(2);
  EXPECT_TRUE(player.Shows("Hero1/m_goDeblock"));
  EXPECT_FALSE(player.Shows("Hero1/m_goLock"));
  player.Recruit(1);
  EXPECT_EQ(player.Heroes().GetCurrentSelectedId(), kSefa);
  EXPECT_EQ(player.TextOf("Info/nameText"), "Sefa");
  EXPECT_TRUE(player.Shows("Hero1/m_goSelectedCursor"));

  player.Tap("Hero0/m_btnHero");
  EXPECT_EQ(player.TextOf("Info/nameText"), "Aldric");
  EXPECT_TRUE(player.Shows("Hero0/m_goSelectedCursor"));
  EXPECT_FALSE(player.Shows("Hero1/m_goSelectedCursor"));

  player.KillAndRestart();
  EXPECT_EQ(player.Heroes().GetCurrentSelectedId(), kAldric);
  EXPECT_EQ(player.TextOf("Info/nameText"), "Aldric");
  EXPECT_TRUE(player.Shows("Hero1/characterImg"));
  EXPECT_FALSE(player.Shows("Hero2/characterImg"));
}

// Whatever the screen's height, the hero row sits just under the eaves and the info panel just on the bag.
TEST(HeroPage, ItsPartsMeetWithNoBandBetweenAtEveryScreenHeight) {
  constexpr float kMostGap = 8;
  for (const int height : {1334, 1500, 1666}) {
    SCOPED_TRACE(fmt::format("750 x {}", height));
    HeroPlayer player({.screen = {750, height}});
    const float underEaves = player.Find("bg_eaves").WorldRect().min.y - player.Find("HeroRow").WorldRect().max.y;
    const float onBag = player.Find("Info").WorldRect().min.y - player.Find("BagArea").WorldRect().max.y;
    for (const float gap : {underEaves, onBag}) {
      EXPECT_GE(gap, 0);
      EXPECT_LE(gap, kMostGap);
    }
  }
}

TEST(HeroPage, WithoutAHeroTheDoorsSayWhatOpensThem) {
  HeroPlayer player;
  EXPECT_EQ(player.Find("btn_talent").Require<Image>().GetColor(), kGrey);
  player.Tap("btn_talent");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Unlocks at hero level 2.");
  EXPECT_FALSE(player.Shows("DowerUIForm"));
  player.Advance(3);
  player.Tap("btn_train");
  EXPECT_EQ(player.TextOf("TipUIForm"), "Unlocks at hero level 10.");
  player.Advance(3);
  // The sheet of nobody opens empty rather than failing.
  player.Tap("btn_detail");
  player.WaitFor("AttributeUIForm");
}

}  // namespace
}  // namespace Lumenfall
