#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumenfall {

class SettingComponent;

// Judges the store, not what the components remember: every piece that has a record is in exactly one place (the bag,
// the storage, a hero's slot, the furnace list), and no place names a piece that has none. This holds at the end of
// every frame. Gives one line for each breach.
std::vector<std::string> CheckPiecePlaces(const SettingComponent& store);

// The same check, for every frame: it judges again only once a record that it reads has changed.
class PiecePlacesWatch {
 public:
  std::vector<std::string> Check(const SettingComponent& store);

 private:
  // Every key that the check has read, removed ones included: revisions only grow, so their sum grows with any change.
  std::set<std::string> m_keys;
  std::optional<std::uint64_t> m_revisions;
  std::vector<std::string> m_complaints;
};

}  // namespace Lumenfall
