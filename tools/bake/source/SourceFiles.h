#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Lumenfall {

// The bytes of every file of the content folder, by its path within that folder.
using SourceFiles = std::map<std::string, std::string, std::less<>>;

// Throws std::runtime_error when the folder or a file cannot be read.
SourceFiles ReadSourceFiles(const std::string& contentFolder);

// A view into SourceFiles.
struct SourceFile {
  const std::string& path;
  std::string_view name;  // The path without the folder and the extension that were asked for.
  const std::string& bytes;
};

// The files at any depth under `folder`, which ends in a slash, in the order of their paths.
std::vector<SourceFile> FilesIn(const SourceFiles& files, std::string_view folder, std::string_view extension);

}  // namespace Lumenfall
