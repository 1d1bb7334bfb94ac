#pragma once

#include <filesystem>

namespace kerflop {

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws when it cannot, or when another copy holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace kerflop
