#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/faults.h"
#include "platform/core/launch.h"
#include "platform/resources/value.h"

namespace kerflop {

/// One file of the content.
struct ResourceFile {
  std::string name;  ///< Below the content folder, with its extension: what error messages call it.
  std::filesystem::path location;

  /// Throws a `ContentError` when it cannot be read.
  std::string Read() const;
};

/// Finds content by path: relative to the content folder, with `/` and without an extension. What is missing is simply
/// not returned. So is a path that tries to leave the folder, since ids from saved progress end up in paths.
class Resources {
 public:
  /// The first of `extensions` (".svg", ".png") that exists.
  static std::optional<ResourceFile> Find(std::string_view path, std::initializer_list<std::string_view> extensions);

  /// The paths of all files below `folder` ("" for everything) with that extension, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// A .json, .xml, .csv or .txt file.
  static std::optional<std::string> LoadText(std::string_view path);

  /// The text at `path`, and those below the folder of that name, sorted by path.
  static std::vector<std::string> LoadAllTexts(std::string_view path);

  /// A .yaml file. Throws a `ContentError` for a malformed one.
  static std::optional<Value> LoadYaml(std::string_view path);

  /// The content that was built or installed with this program.
  static std::filesystem::path DefaultFolder();
};

/// A shared, loaded resource. Each kind has a `static Asset<T> Load(path)`, which gives null for a missing one.
template <class T>
using Asset = std::shared_ptr<T>;

/// Loads each resource of a kind once a launch. A faulty one is reported, once, and then counts as missing.
template <class T>
class AssetCache {
 public:
  /// `load(path)` gives the asset, gives null, or throws.
  template <class Loader>
  static Asset<T> Get(std::string_view path, Loader&& load) {
    auto& assets = Launch::State<AssetCache>().assets;
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    Asset<T> asset;
    Guarded(nullptr, [&] { asset = load(path); });
    assets.emplace(path, asset);
    return asset;
  }

 private:
  std::map<std::string, Asset<T>, std::less<>> assets;
};

}  // namespace kerflop
