#pragma once

#include <string>
#include <string_view>

namespace kerflop::inline Lumenkit {

/// An integer log key of the settings store, which lasts from launch to launch and begins at 0.
class LogCounter {
 public:
  LogCounter(std::string_view prefix, std::string_view name);

  int Value() const;
  void Set(int value);

  /// Adds one, and stops at the largest integer.
  void Increment();

 private:
  std::string key;
};

}  // namespace kerflop::inline Lumenkit
