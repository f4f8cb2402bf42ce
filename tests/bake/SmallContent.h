#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/source/SourceFiles.h"

namespace Lumenfall {

// A whole game in a few rows (one hero of two levels, one chapter, one tower layer, one piece of each quality), that
// bakes clean. A test breaks one thing in it.
SourceFiles SmallContent();

// Replaces the first `from` in `file` with `to`; throws std::invalid_argument when there is none.
void Edit(SourceFiles& files, const std::string& file, std::string_view from, std::string_view to);

// The problems that the baker finds in the content, without baking it.
std::vector<std::string> ProblemsOf(const SourceFiles& files);

}  // namespace Lumenfall
