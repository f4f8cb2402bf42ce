#pragma once

#include <optional>
#include <string>

namespace Lumenfall {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace Lumenfall
