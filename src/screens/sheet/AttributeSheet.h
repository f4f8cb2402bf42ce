#pragma once

#include <string_view>
#include <vector>

namespace Lumenfall {

struct FighterAttributes;

// The lines of the attribute sheet, apart from any widget.
namespace AttributeSheet {

struct Line {
  std::string_view field;  // The text that shows it.
  std::string_view key;    // Its format.
  int value = 0;
};

// A rate as a whole percent, capped as attacks cap it.
int SecondaryAttribute(float rate, float limit);
// Whole attributes are cut toward zero, rates shown by SecondaryAttribute.
std::vector<Line> Lines(const FighterAttributes& fighter, float rateLimit);

}  // namespace AttributeSheet
}  // namespace Lumenfall
