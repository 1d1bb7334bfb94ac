#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace kerflop {

/// What the world outside decides about one launch.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> contentFolders;  ///< Searched in order.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool verbose = false;
  bool headless = false;  ///< No window and no sound device; nothing is drawn unless a picture is asked for.
  bool phone = false;     ///< A touch device with a notch.
  std::optional<std::uint64_t> seed;  ///< Else every launch differs.
  std::optional<std::int64_t> utc;    ///< Seconds since 1970 at launch, moving on with the frames. Else the system's.
  std::string locale;                 ///< "en", "ru", ...; empty for the system's.
};

/// One run of the program. It owns all that static services keep, so a new one starts from nothing.
class Launch {
 public:
  /// There is one at a time.
  explicit Launch(LaunchOptions options);
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  /// Drops the states, the last built first.
  ~Launch();

  static const LaunchOptions& Options();

  /// The launch's one `T`, built at its first use. Its constructor may use other states, but not its own.
  template <class T>
  static T& State() {
    if (!slot<T>) [[unlikely]] {
      Build(
          typeid(T), [] { slot<T> = new T(); },
          [] {
            delete slot<T>;
            slot<T> = nullptr;
          });
    }
    return *slot<T>;
  }

  /// The launch's `T` if something has used it yet, else null.
  template <class T>
  static T* FindState() {
    return slot<T>;
  }

 private:
  static void Build(const std::type_info& type, void (*create)(), void (*drop)());

  template <class T>
  static inline T* slot = nullptr;

  LaunchOptions options;
  std::vector<const std::type_info*> building;
  std::vector<void (*)()> drops;
};

}  // namespace kerflop
