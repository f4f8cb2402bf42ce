#pragma once

#include <string>
#include <vector>

namespace Lumenfall {

class SettingComponent;

// Judges the store, not what the components remember: every piece that has a record is in exactly one place (the bag,
// the storage, a hero's slot, the furnace list), and no place names a piece that has none. This holds at the end of
// every frame. Gives one line for each breach.
std::vector<std::string> CheckPiecePlaces(const SettingComponent& store);

}  // namespace Lumenfall
