#include "platform/services/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace kerflop {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // The folder itself is locked, not a file in it: that works where nothing can be written.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) error.assign(errno, std::generic_category());
  }
  if (error)
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));

  // Any other failure is a file system that has no locks, which is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format("Another copy of the game is already using {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace kerflop
