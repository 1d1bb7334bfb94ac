#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace kerflop {

/// The engine log: one line a message, on the standard error stream.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  /// Shown only with `--verbose`.
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugWanted()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(Level level, std::string_view message);
  static void SetVerbose(bool verbose);

  /// Sends every line, debug lines too, to `sink` instead of the stream. An empty sink restores the stream.
  static void Redirect(Sink sink);

 private:
  static bool IsDebugWanted();
};

}  // namespace kerflop
