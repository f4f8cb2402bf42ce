/*
 * Holds an exclusive lock on the folder itself through an open descriptor, and gives it up by
 * closing that descriptor.
 */
#include "framework/save/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "framework/save/SaveError.h"

namespace Lumenfall {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Read before close, which may overwrite errno. LOCK_NB refuses to wait, so a lock held
    // elsewhere arrives here as "would block" and gets its own message.
    error.assign(errno, std::generic_category());
    if (m_descriptor >= 0) close(m_descriptor);
  }
  if (error == std::errc::operation_would_block) {
    throw SaveError(fmt::format("Another game is already running on the save in {}.", folder));
  }
  throw SaveError(fmt::format("Can not keep the save in {}: {}.", folder, error.message()));
}

FolderLock::~FolderLock() { close(m_descriptor); }

}  // namespace Lumenfall
