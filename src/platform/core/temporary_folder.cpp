/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object, ignoring errors then.
 */
#include "platform/core/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kerflop {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kerflop-XXXXXX";
  // Writes the final name over the X's in `name` itself.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace kerflop
