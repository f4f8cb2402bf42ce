#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/output/PictureRenderer.h"

namespace Lumenfall {

// Rendered pictures by the fingerprint of their source, shared by all of a user's build folders.
// It only saves time, so a folder that cannot be used is no error; nor is an empty path, which turns it off.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // Under $XDG_CACHE_HOME, or else under $HOME/.cache.
  static std::string DefaultFolder();

  std::optional<PngFiles> Find(const std::string& fingerprint) const;
  void Store(const std::string& fingerprint, const PngFiles& files) const;
  // Keeps the folder from growing with every redrawing.
  void RemoveOldEntries() const;

 private:
  std::filesystem::path FileOf(const std::string& fingerprint, std::size_t density) const;

  std::filesystem::path m_folder;
};

}  // namespace Lumenfall
