#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/slots/EquipmentContainerType.h"

namespace Lumenfall {

class DREquipment;
class Node;

// The words and numbers of the detail popup, apart from any widget.
namespace EquipLines {

// "Fire+12", "Fire-3", "Dodge+5%"; a rate of 0 reads "Dodge0%".
std::string AttributeLine(std::string_view name, bool percent, int value);
// The line of an attribute type; a type that has no row stands for itself.
std::string AttributeLine(std::string_view type, int value);

struct StaticAttribute {
  std::string type;
  int value = 0;
};
// The fixed attributes of a row that are not 0, as whole percents of the level's rate. Halves go to the even number.
std::vector<StaticAttribute> StaticAttributes(const DREquipment& row, float secondaryAttributeRate);

// The one action that the place of the cell offers.
enum class Action { None, Equip, RemoveFromStorage, AddToStorage, HandIn, PutInFurnace, TakeFromFurnace };
Action ActionFor(EquipmentContainerType container);

// Makes the lines under `panel` show these texts: its first child is the model of a line, reused, copied or hidden.
void ShowLines(Node& panel, const std::vector<std::string>& texts);

}  // namespace EquipLines
}  // namespace Lumenfall
