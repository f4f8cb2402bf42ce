#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/localization/Language.h"

namespace Lumenfall {

class Node;

struct FrameworkOptions {
  // Holds the save; made if it is missing.
  std::string dataFolder;
  // Without one, the system's.
  std::optional<Language> language;
  std::vector<std::string> soundGroups = {"Music", "Sound", "UISound"};
};

// Puts every framework component under `parent` and gives the node that holds them. Procedures and form groups are
// the caller's to add. Throws SaveError when the save is unreadable or another game has it.
Node& CreateFramework(Node& parent, const FrameworkOptions& options);

}  // namespace Lumenfall
