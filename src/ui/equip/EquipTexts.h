#pragma once

#include <string>
#include <string_view>

namespace Lumenfall {

class DREquipment;
struct EquipModel;

// How the screens put a piece into words.
namespace EquipTexts {

// Throws for a piece whose row the tables lack.
const DREquipment& RowOf(const EquipModel& piece);

std::string Colored(std::string_view color, std::string_view text);
// In the colour of its quality.
std::string ColoredName(const EquipModel& piece);
// Such as "Rare Sword".
std::string QualityAndType(const EquipModel& piece);
// An attribute without a row is logged as an error and stands for itself.
std::string AttributeName(std::string_view type);

// What a piece's rolled values are multiplied by at this many stars.
float StarFactor(int stars);

}  // namespace EquipTexts
}  // namespace Lumenfall
