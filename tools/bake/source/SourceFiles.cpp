/*
 * Reads the content folder into a map once, from which FilesIn then picks files by folder and
 * extension. The results refer into that map, so it must outlive them.
 */
#include "bake/source/SourceFiles.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/File.h"

namespace Lumenfall {

SourceFiles ReadSourceFiles(const std::string& contentFolder) {
  SourceFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder)) {
    // Editors keep their lock and swap files beside the real ones, under hidden names.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    auto bytes = ReadFile(entry.path());
    if (!bytes) throw std::runtime_error(entry.path().string() + ": cannot be read");
    // Generic paths use forward slashes on every platform, which the folder prefixes in FilesIn
    // count on.
    files.emplace(entry.path().lexically_relative(contentFolder).generic_string(), std::move(*bytes));
  }
  return files;
}

std::vector<SourceFile> FilesIn(const SourceFiles& files, std::string_view folder, std::string_view extension) {
  std::vector<SourceFile> found;
  for (const auto& [path, bytes] : files) {
    if (!path.starts_with(folder) || !path.ends_with(extension)) continue;
    // "art/atlas/hud/coin.svg" asked for with "art/atlas/" and ".svg" keeps 22 - 10 - 4 = 8
    // characters, "hud/coin".
    const auto name = std::string_view(path).substr(folder.size(), path.size() - folder.size() - extension.size());
    found.push_back({path, name, bytes});
  }
  return found;
}

}  // namespace Lumenfall
