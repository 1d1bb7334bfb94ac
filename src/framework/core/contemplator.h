#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "framework/core/data_types.h"

namespace kerflop::inline Lumenkit {

enum class LogTypes { WARNING, ERROR, INFO };

/// The framework's logger. It is silent unless the build turns `LK_DEBUG` or `LK_VERBOSE` on. Each operation takes any
/// number of values, and writes them as one line.
class Contemplator {
 public:
  struct Switches {
    Switches();

    // NOLINTBEGIN(modernize-use-default-member-init): the build's switches are seen by the source file alone.
    bool debug;
    bool verbose;
    // NOLINTEND(modernize-use-default-member-init)
  };

  /// As the build set them. A test that wants to read the log turns them on for its launch.
  static Switches& switches();

  static void Log(const auto& x, LogTypes logTypes) { WriteIf(switches().debug, logTypes, x); }
  static void Verbose(const auto& x, LogTypes logTypes) { WriteIf(switches().verbose, logTypes, x); }

  template <class... Values>
  requires(!(std::is_same_v<Values, LogTypes> || ...)) static void Log(const Values&... x) { I(x...); }

  template <class... Values>
  requires(!(std::is_same_v<Values, LogTypes> || ...)) static void Verbose(const Values&... x) {
    WriteIf(switches().verbose, LogTypes::INFO, x...);
  }

  static void I(const auto&... x) { WriteIf(switches().debug, LogTypes::INFO, x...); }
  static void W(const auto&... x) { WriteIf(switches().debug, LogTypes::WARNING, x...); }
  static void E(const auto&... x) { WriteIf(switches().debug, LogTypes::ERROR, x...); }

  /// Logs the code at the level that it deserves, and hands it back.
  static ReturnCode ReportReturnCode(ReturnCode returnCode, std::string_view callerString, bool isVerbose = false);

  static bool IsInProductionMode() { return !switches().debug; }

  /// Each value followed by a blank; a sequence as "[1, 2]".
  static std::string ParamsToString(const auto&... x) { return (std::string() + ... + (TextOf(x) + ' ')); }

 private:
  template <class T>
  static std::string TextOf(const T& value) {
    if constexpr (!std::is_convertible_v<T, std::string_view> && requires { std::begin(value); }) {
      return fmt::format("[{}]", fmt::join(value, ", "));
    } else {
      return fmt::format("{}", value);
    }
  }

  static void WriteIf(bool wanted, LogTypes level, const auto&... x) {
    if (wanted) Write(level, ParamsToString(x...));
  }

  static void Write(LogTypes level, std::string_view line);
};

}  // namespace kerflop::inline Lumenkit
