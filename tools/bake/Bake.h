#pragma once

#include <string>
#include <vector>

namespace Lumenfall {

struct BakeOptions {
  std::string contentFolder;
  std::string assetFolder;
  // Empty for none.
  std::string pictureCache;
  // Writes whatever can be baked although the content has problems.
  bool keepGoing = false;
};

struct BakeResult {
  std::vector<std::string> problems;
  int filesWritten = 0;
};

// Checks the content and brings the assets up to date with it. Content that fails its checks leaves them untouched.
// Throws std::runtime_error when a file cannot be read or written.
BakeResult Bake(const BakeOptions& options);

}  // namespace Lumenfall
