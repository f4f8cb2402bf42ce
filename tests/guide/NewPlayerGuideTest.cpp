/*
 * Plays a new player's whole guided opening and then both talent guides in one run, at two screen
 * sizes, and checks the saved guide stages at each end.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "playtest/GuidePlayer.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

using testing::IsEmpty;

class NewPlayerGuide : public testing::TestWithParam<PixelSize> {
 protected:
  NewPlayerGuide() {
    player.Start();
    player.TellTheStory();
  }

  // Declared before guide, which keeps a reference to it.
  TestPlayer player{{.screen = GetParam(), .newPlayer = true}};
  GuidePlayer guide{player};
};

TEST_P(NewPlayerGuide, LeadsFromAnEmptySaveToAutomaticFightingAndThroughBothTalentGuides) {
  guide.PlayToAutoFight();
  EXPECT_EQ(GuideStage::Current(), GuideStage::kAutoFight);
  EXPECT_EQ(GuideStage::Get(GuideStage::kRecruitedKey), 1);
  EXPECT_EQ(GameEntry::Character->GetCharacterIdList().size(), 1u);
  EXPECT_EQ(guide.OpenGuide(), nullptr);

  // Starts from the state that the opening left, with one hero hired and no guide open.
  guide.PlayTalentGuides();
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentOver);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentOver);
  EXPECT_TRUE(player.Shows("DowerInfoUIForm")) << "the skill guide ends on a talent's details";
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// The names come out like 750x1334, because gtest takes only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Sizes, NewPlayerGuide, testing::Values(PixelSize{750, 1334}, PixelSize{750, 1666}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace Lumenfall
