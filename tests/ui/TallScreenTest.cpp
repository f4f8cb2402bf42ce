#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/save/SettingComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

// A page that stacks two panels of fixed height in its column between the top bar and the tab bar.
struct StackedPage {
  const char* tab;
  const char* upper;
  const char* lower;
};

constexpr StackedPage kStackedPages[] = {
    {"StorageTab", "Storage", "BagArea"},
    {"ShopTab", "FreeBoxes", "BoughtBoxes"},
    {"FurnaceTab", "Work", "BagArea"},
};

// The most by which the three gaps of a page may differ, for rounding.
constexpr float kSlack = 2;

class TallScreen : public testing::TestWithParam<int> {
 protected:
  TallScreen() : player(PlayerOptions{.screen = {750, GetParam()}}) {
    player.Start();
    player.TellTheStory();
    GuideStage::Set(GuideStage::kDone);
    constexpr int kHero = 1;
    constexpr int kFurnaceChapter = 7;
    GameEntry::Character->HireCharacter(kHero);
    GameEntry::Character->SetCharacterChapterData(kHero, kFurnaceChapter, 1);
    PlayerPrefs().SetInt("Tutorial_Conversion", 1);
    player.Advance(1);
  }

  TestPlayer player;
};

// The spare height of a taller screen goes evenly above, between and below the panels, and leaves no band.
TEST_P(TallScreen, StackedPagesShareTheSpareHeightEvenly) {
  for (const StackedPage& page : kStackedPages) {
    player.Tap(std::string(page.tab) + "/m_btnSelect");
    player.Advance(1);
    const Rect column = player.Find("Column").WorldRect();
    const Rect upper = player.Find(page.upper).WorldRect();
    const Rect lower = player.Find(page.lower).WorldRect();
    const float above = column.max.y - upper.max.y;
    const float between = upper.min.y - lower.max.y;
    const float below = lower.min.y - column.min.y;
    EXPECT_GE(std::min({above, between, below}), 0) << page.tab;
    EXPECT_LE(std::max({above, between, below}) - std::min({above, between, below}), kSlack)
        << page.tab << ": " << above << " above, " << between << " between, " << below << " below";
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, TallScreen, testing::Values(1334, 1500, 1666));

}  // namespace
}  // namespace Lumenfall
