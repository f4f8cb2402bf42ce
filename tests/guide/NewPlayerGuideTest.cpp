#include <gtest/gtest.h>

#include <fmt/format.h>

#include "GuidePlayer.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

struct Step {
  const char* guide;
  // The stage while it shows.
  int stage;
  // Taps where it points before it moves on.
  int taps;
};

// The new-player and fight guides, in the order a new player meets them.
constexpr Step kOpening[] = {
    {"TutorialUIForm", 1, 3},
    {"RecruitTutorialUIForm", 1, 1},
    {"Tutorial1UIForm", 1, 1},
    {"Tutorial2UIForm", 2, 1},
    {"Tutorial3UIForm", 3, 1},
    {"Tutorial4UIForm", 4, 2},
    {"SelectForceTutorialUIForm", 4, 1},
    {"RecruitTutorialUIForm", 4, 1},
    {"Tutorial5UIForm", 5, 1},
};

class NewPlayerGuide : public testing::TestWithParam<PixelSize> {
 protected:
  NewPlayerGuide() {
    player.Start();
    player.Tap("StoryView");
    player.Advance(6);
    player.Tap("StoryView");
  }

  // The tab bar lets no tap through while a page slides.
  void TapTab(const std::string& tab) {
    player.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
    player.Tap(tab + "Tab/m_btnSelect");
  }

  int Stage() const { return GuideStage::Current(); }
  int FirstHero() const { return GameEntry::Character->GetCharacterIdList().front(); }

  // Plays a guide popup until it has gone.
  void Follow(const Step& step) {
    guide.WaitForGuide(step.guide);
    EXPECT_EQ(Stage(), step.stage) << step.guide;
    for (int tap = 0; tap < step.taps; ++tap) {
      guide.TapWhereGuidePoints();
      if (std::string(step.guide) == "Tutorial2UIForm") CloseTheReward();
    }
    player.WaitUntil([&] { return !guide.Shows(step.guide); }, fmt::format("{} to go", step.guide));
  }

  // The reward of the first box; the guide steps aside while it is up and points at nothing.
  void CloseTheReward() {
    player.WaitFor("AwardUIForm");
    EXPECT_EQ(guide.PointedAt(), nullptr);
    player.Advance(1);
    player.Tap("AwardUIForm/Close");
    player.WaitUntil([&] { return guide.PointedAt() != nullptr; }, "the guide to point at the heroes tab");
    guide.TapWhereGuidePoints();
  }

  void PlayOpening() {
    for (const Step& step : kOpening) Follow(step);
  }

  // The first fight runs to its end on its own.
  void PlayFightGuides() {
    guide.WaitForGuide("Tutorial6UIForm", 120);
    EXPECT_EQ(Stage(), 6);
    guide.TapWhereGuidePoints();
    player.WaitUntil([&] { return guide.PointedAt() && guide.PointedAt()->IsWithin(player.Find("ShopTab")); },
                     "the guide to point at the shop tab");
    guide.TapWhereGuidePoints();
    Follow({"Tutorial7UIForm", 7, 1});
    // The last hint sends the player back to the battle page.
    TapTab("Battle");
    Follow({"Tutorial8UIForm", 8, 1});
  }

  // With auto-fight on, the first hero gains levels on its own.
  void FightUntilLevel(int level) {
    player.WaitUntil(
        [&] {
          player.Advance(1);
          return GameEntry::Character->Get(FirstHero())->level >= level;
        },
        fmt::format("the first hero to reach level {}", level), 1800);
  }

  TestPlayer player{{.screen = GetParam()}};
  GuidePlayer guide{player};
};

TEST_P(NewPlayerGuide, LeadsFromAnEmptySaveToAutomaticFightingAndThroughBothTalentGuides) {
  PlayOpening();
  EXPECT_EQ(GuideStage::Get(GuideStage::kRecruitedKey), 1);
  EXPECT_EQ(GameEntry::Character->GetCharacterIdList().size(), 1u);
  PlayFightGuides();
  EXPECT_EQ(Stage(), 8);
  EXPECT_EQ(guide.OpenGuide(), nullptr);

  FightUntilLevel(2);
  TapTab("Heroes");
  Follow({"TalentTutorial", 8, 1});
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), 2);
  Follow({"TalentTutorial1", 8, 2});
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), 3);
  player.Tap("DowerUIForm/Close");

  FightUntilLevel(3);
  TapTab("Battle");
  player.Advance(1);
  TapTab("Heroes");
  Follow({"TalentTutorial", 8, 1});
  Follow({"TalentTutorial1", 8, 1});
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), 3);
  EXPECT_TRUE(player.Shows("DowerInfoUIForm"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewPlayerGuide, testing::Values(PixelSize{750, 1334}, PixelSize{750, 1666}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace Lumenfall
