#include <gtest/gtest.h>

#include <vector>

#include "screens/talent/TalentTree.h"

namespace Lumenfall {
namespace {

// Tiers open at 1, 3 and 6 points; the bar starts at 0 and passes the labels at 100, 300 and 400.
const std::vector<int> kLevels{1, 3, 6};
const std::vector<Vec2> kLabels{{0, 100}, {0, 300}, {0, 400}};

float BarAt(int usedPoints) { return TalentTree::Progress(usedPoints, kLevels, {0, 0}, kLabels); }

TEST(TalentTree, TheBarFollowsThePointsFromLabelToLabel) {
  const std::pair<int, float> kCases[] = {
      {0, 0},      // nothing spent
      {1, 0.25f},  // first tier open
      {2, 0.5f},   // halfway between the first two labels
      {3, 0.75f},  // second tier open
      {4, 0.75f + 0.25f / 3},
      {6, 1},  // every tier open
      {9, 1},  // beyond the last tier
  };
  for (const auto& [used, expected] : kCases) EXPECT_FLOAT_EQ(BarAt(used), expected) << used << " points";
}

TEST(TalentTree, BeforeTheFirstTierTheBarRisesInProportion) {
  const std::vector<int> levels{4, 8};
  const std::vector<Vec2> labels{{0, 200}, {0, 400}};
  EXPECT_FLOAT_EQ(TalentTree::Progress(1, levels, {0, 0}, labels), 0.125f);
  EXPECT_FLOAT_EQ(TalentTree::Progress(2, levels, {0, 0}, labels), 0.25f);
}

TEST(TalentTree, AHeroWithoutTiersShowsAnEmptyBar) { EXPECT_EQ(TalentTree::Progress(5, {}, {0, 0}, {}), 0); }

TEST(TalentTree, OnlyTheEightBonusesHaveLines) {
  EXPECT_EQ(TalentTree::AttributeKey("Hp"), "Character/HpValue");
  EXPECT_EQ(TalentTree::AttributeKey("Physics"), "Character/Physical");
  EXPECT_EQ(TalentTree::AttributeKey("Poison"), "Character/Poison");
  EXPECT_EQ(TalentTree::AttributeKey("CritRate"), "");
}

}  // namespace
}  // namespace Lumenfall
