#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace Lumenfall::TalentTree {

// How far along the tree the bar stands, from 0 at its start to 1 at the last tier's label. The bar runs through the
// labels in tier order, and between two labels in proportion to the points between their tiers.
float Progress(int usedPoints, std::span<const int> tierLevels, Vec2 start, std::span<const Vec2> labels);

// The text key of an attribute's line, or empty for a name that the tree does not show.
std::string_view AttributeKey(std::string_view attribute);

}  // namespace Lumenfall::TalentTree
