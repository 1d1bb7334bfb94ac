#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kerflop::inline Lumenkit {

/// Reads the content's texts, and writes files.
class FileSupporter {
 public:
  /// Calls the action with the text resource at `path`, and with each one in the folder of that name, sorted by path.
  static void ReadResourcesText(std::string_view path,
                                const std::function<void(const std::string&)>& actionWithContent);

  /// Creates the folder if need be; a bare name goes to the working folder. An existing file is overwritten, or with
  /// `replaceAllowed` deleted first. Throws `std::system_error` when the file cannot be written.
  static void WriteFile(const std::filesystem::path& pathfile, std::span<const std::byte> datas,
                        bool replaceAllowed = false);
  static void WriteFile(const std::filesystem::path& pathfile, std::string_view content, bool isReplace = false);
};

}  // namespace kerflop::inline Lumenkit
