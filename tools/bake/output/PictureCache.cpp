/*
 * Stores each rendered picture as one PNG file per density, named by a common prefix, the
 * fingerprint and the density's ending. Find reads a set back, Store writes one, and
 * RemoveOldEntries clears out by age.
 */
#include "bake/output/PictureCache.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

#include "bake/output/OutputFolder.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kEntryPrefix = "picture-";
constexpr std::chrono::days kLifetime(30);

}  // namespace

std::string PictureCache::DefaultFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fmt::format("{}/lumenfall", cache);
  if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.cache/lumenfall", home);
  return {};
}

std::optional<PngFiles> PictureCache::Find(const std::string& fingerprint) const {
  if (m_folder.empty()) return std::nullopt;
  PngFiles files;
  for (std::size_t density = 0; density < files.size(); ++density) {
    files[density] = ReadFile(FileOf(fingerprint, density)).value_or("");
    // A set counts only when complete: one missing or empty density makes the whole picture a
    // miss.
    if (files[density].empty()) return std::nullopt;
  }
  return files;
}

void PictureCache::Store(const std::string& fingerprint, const PngFiles& files) const {
  if (m_folder.empty()) return;
  // Filesystem errors derive from std::runtime_error too, so a folder that cannot be created ends
  // up in the log and not in the caller.
  try {
    for (std::size_t density = 0; density < files.size(); ++density) {
      WriteAtomically(FileOf(fingerprint, density), files[density]);
    }
  } catch (const std::runtime_error& error) {
    Log::Info("Not cached: {}", error.what());
  }
}

void PictureCache::RemoveOldEntries() const {
  // Age runs from the last write, and Find does not renew it.
  const auto oldest = std::filesystem::file_time_type::clock::now() - kLifetime;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, ignored)) {
    // The prefix leaves other files in the folder alone, yet takes in partial files that an
    // interrupted write left behind.
    if (entry.path().filename().string().starts_with(kEntryPrefix) && entry.last_write_time(ignored) < oldest) {
      remove(entry.path(), ignored);
    }
  }
}

std::filesystem::path PictureCache::FileOf(const std::string& fingerprint, std::size_t density) const {
  return m_folder / fmt::format("{}{}{}", kEntryPrefix, fingerprint, kDensityEndings[density]);
}

}  // namespace Lumenfall
