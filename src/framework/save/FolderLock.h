#pragma once

#include <string>

namespace Lumenfall {

// Keeps other games out of a folder. The system lifts it when the process ends, however that happens.
class FolderLock {
 public:
  // Makes the folder if it is missing. Throws SaveError.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_descriptor = -1;
};

}  // namespace Lumenfall
