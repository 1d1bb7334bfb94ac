/*
 * Passes text resources to a callback and writes whole files, with the byte overload forwarding to
 * the text one.
 */
#include "framework/config/file_supporter.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/resources/resources.h"

namespace kerflop::inline Lumenkit {

namespace fs = std::filesystem;

void FileSupporter::ReadResourcesText(std::string_view path,
                                      const std::function<void(const std::string&)>& actionWithContent) {
  if (!actionWithContent) return;
  for (const std::string& text : Resources::LoadAllTexts(path)) actionWithContent(text);
}

void FileSupporter::WriteFile(const fs::path& pathfile, std::span<const std::byte> datas, bool replaceAllowed) {
  WriteFile(pathfile, std::string_view(reinterpret_cast<const char*>(datas.data()), datas.size()), replaceAllowed);
}

void FileSupporter::WriteFile(const fs::path& pathfile, std::string_view content, bool isReplace) {
  // A bare name has no parent, and `create_directories` fails on an empty path.
  if (pathfile.has_parent_path()) fs::create_directories(pathfile.parent_path());
  // Without this step the old file is truncated in place when it is opened; with it, a new file is
  // created.
  if (isReplace && fs::is_regular_file(pathfile)) fs::remove(pathfile);

  // Binary mode keeps line ends exactly as they are given.
  std::ofstream file(pathfile, std::ios::binary);
  file << content;
  // Closing flushes the buffer, so the test below also catches a write that fails only at that
  // point.
  file.close();
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + pathfile.string());
}

}  // namespace kerflop::inline Lumenkit
