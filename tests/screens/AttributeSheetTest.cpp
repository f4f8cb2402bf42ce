/*
 * Checks how fighter attributes become the whole numbers on the attribute sheet: fractions are cut
 * off, never rounded up, and rates turn into percents under a cap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/rules/AttackModel.h"
#include "screens/sheet/AttributeSheet.h"

namespace Lumenfall {
namespace {

constexpr float kLimit = 0.75f;

// Gives -1 for a field without a line, so that a missing line cannot pass for one that shows 0.
int Shown(const FighterAttributes& fighter, std::string_view field) {
  const auto lines = AttributeSheet::Lines(fighter, kLimit);
  const auto found = std::ranges::find(lines, field, &AttributeSheet::Line::field);
  return found == lines.end() ? -1 : found->value;
}

TEST(AttributeSheet, RatesAreWholePercentsUnderTheBattleCap) {
  // 25.6 percent is cut to 25, and 0.9 is held at the limit of 0.75, which shows as 75.
  EXPECT_EQ(AttributeSheet::SecondaryAttribute(0.256f, kLimit), 25);
  EXPECT_EQ(AttributeSheet::SecondaryAttribute(0.9f, kLimit), 75);
  EXPECT_EQ(AttributeSheet::SecondaryAttribute(0, kLimit), 0);
}

TEST(AttributeSheet, EveryLineShowsItsOwnAttribute) {
  FighterAttributes fighter;
  fighter.Hp = 99.9f;
  fighter.Fire = 12.7f;
  fighter.KillGold = 0.1f;
  fighter.KillMp = 0.05f;
  fighter.CritRate = 2;
  fighter.PhysicsDef = 0.3f;
  EXPECT_EQ(Shown(fighter, "m_Hp"), 99);
  EXPECT_EQ(Shown(fighter, "m_FireAtt"), 12);
  EXPECT_EQ(Shown(fighter, "m_GoldAdd"), 10);
  EXPECT_EQ(Shown(fighter, "m_KillMpRegain"), 5);
  EXPECT_EQ(Shown(fighter, "m_KillHpRegain"), 0);
  EXPECT_EQ(Shown(fighter, "m_Critical"), 75);
  EXPECT_EQ(Shown(fighter, "m_PhysicalDef"), 30);
  // Attributes left at their defaults have lines too, such as m_KillHpRegain with its 0.
  EXPECT_EQ(AttributeSheet::Lines(fighter, kLimit).size(), 23u);
}

}  // namespace
}  // namespace Lumenfall
