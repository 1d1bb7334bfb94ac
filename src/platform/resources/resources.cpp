/*
 * Turns content paths without extensions into files, texts and parsed values. Lookups and listings
 * check the path first, then go through the content folders of the launch options. Texts pass
 * through `AssetCache`, which remembers even a missing one for the rest of the launch, while YAML
 * is read and parsed afresh on each call.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/log.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

const std::initializer_list<std::string_view> kTextExtensions{".json", ".xml", ".csv", ".txt"};

// A leading slash matters because joining an absolute path to a folder would drop the folder.
bool StaysInsideContent(std::string_view path) {
  if (!path.starts_with('/') && path.find("..") == std::string_view::npos &&
      path.find('\0') == std::string_view::npos) {
    return true;
  }
  Log::Warning("refused the resource path {:?}, which leads out of the content", path);
  return false;
}

}  // namespace

std::string ResourceFile::Read() const {
  const std::ifstream stream(location, std::ios::binary);
  if (!stream) throw ContentError(name, 0, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::optional<ResourceFile> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!StaysInsideContent(path)) return {};
  // Folders outrank extensions: "a.txt" in the first folder wins over "a.json" in the second.
  for (const fs::path& folder : Launch::Options().contentFolders) {
    for (const std::string_view extension : extensions) {
      const std::string name = fmt::format("{}{}", path, extension);
      std::error_code ignored;
      if (fs::is_regular_file(folder / name, ignored)) return ResourceFile{name, folder / name};
    }
  }
  return {};
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInsideContent(folder)) return {};
  // The set sorts, and merges a path that several content folders share.
  std::set<std::string> paths;
  for (const fs::path& content : Launch::Options().contentFolders) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder, ignored)) {
      if (entry.path().extension() != extension) continue;
      // Relative to the content folder rather than to `folder`, so "levels/a.json" becomes
      // "levels/a", which `LoadText` accepts.
      paths.insert(entry.path().lexically_relative(content).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto text = AssetCache<const std::string>::Get(path, [](std::string_view wanted) {
    const auto file = Find(wanted, kTextExtensions);
    return file ? std::make_shared<const std::string>(file->Read()) : nullptr;
  });
  return text ? std::optional(*text) : std::nullopt;
}

std::vector<std::string> Resources::LoadAllTexts(std::string_view path) {
  if (!StaysInsideContent(path)) return {};
  std::set<std::string> paths{std::string(path)};
  for (const std::string_view extension : kTextExtensions) {
    // "a.json" and "a.xml" both become "a" here, so only the one that `Find` prefers is loaded.
    const auto listed = List(path, extension);
    paths.insert(listed.begin(), listed.end());
  }
  std::vector<std::string> texts;
  for (const std::string& each : paths) {
    if (auto text = LoadText(each)) texts.push_back(std::move(*text));
  }
  return texts;
}

std::optional<Value> Resources::LoadYaml(std::string_view path) {
  const auto file = Find(path, {".yaml"});
  if (!file) return {};
  return Value::ParseYaml(file->Read(), file->name);
}

fs::path Resources::DefaultFolder() {
  std::error_code ignored;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programFolder / "content";
  // A program in /usr/bin with no content folder beside it gets /usr/share/kerflop/content,
  // whether or not that exists.
  return fs::is_directory(built, ignored) ? built : programFolder.parent_path() / "share/kerflop/content";
}

}  // namespace kerflop
