/*
 * Turns spent points into a bar position and attribute names into text keys, from its arguments
 * alone and without any state.
 */
#include "screens/talent/TalentTree.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Lumenfall::TalentTree {
namespace {

float Distance(Vec2 from, Vec2 to) { return (to - from).Length(); }

}  // namespace

// With tiers at 5 and 10 points and labels 100 and 300 from the start, 5 points give 100/300,
// about 0.33. 7 points add 2/5 of the 200 between the labels, which makes 0.6, and 10 or more give
// 1.
float Progress(int usedPoints, std::span<const int> tierLevels, Vec2 start, std::span<const Vec2> labels) {
  const std::size_t tiers = std::min(tierLevels.size(), labels.size());
  if (usedPoints < 1 || tiers == 0) return 0;
  const float whole = Distance(start, labels[tiers - 1]);
  if (whole <= 0) return 0;
  const auto used = static_cast<float>(usedPoints);
  float value = 0;
  for (std::size_t j = 0; j < tiers; ++j) {
    const auto level = static_cast<float>(tierLevels[j]);
    if (used >= level) {
      value = Distance(start, labels[j]) / whole;
      continue;
    }
    if (j == 0) return used / level * Distance(start, labels[0]) / whole;
    const auto previous = static_cast<float>(tierLevels[j - 1]);
    // The tier before was reached and this one was not, so previous <= used < level and the
    // divisor is above zero.
    return value + (used - previous) / (level - previous) * Distance(labels[j - 1], labels[j]) / whole;
  }
  return value;
}

std::string_view AttributeKey(std::string_view attribute) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kKeys{{
      {"Hp", "Character/HpValue"},
      {"Mp", "Character/MpValue"},
      {"HpRecover", "Character/HpRecover"},
      {"MpRecover", "Character/MpRecover"},
      {"Physics", "Character/Physical"},
      {"Fire", "Character/Fire"},
      {"Ice", "Character/Ice"},
      {"Poison", "Character/Poison"},
  }};
  const auto found = std::ranges::find(kKeys, attribute, &std::pair<std::string_view, std::string_view>::first);
  return found == kKeys.end() ? std::string_view{} : found->second;
}

}  // namespace Lumenfall::TalentTree
