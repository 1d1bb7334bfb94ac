#pragma once

#include <string>
#include <string_view>

#include "platform/core/signal.h"

namespace kerflop {

/// Texts and integers that last from launch to launch. All that a frame sets is saved together, or not at all.
class Preferences {
 public:
  /// A key that is missing, or that holds anything but the type asked for, gives the fallback.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static bool HasKey(std::string_view key);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);

  /// Raised at the end of every frame, before its changes are saved: what is set then is saved along with them.
  static Signal<>& Saving();

  // For the main loop.

  /// Claims the data folder and reads it. Throws when another game has it, or when what is stored cannot be read.
  static void Open();

  /// Saves what has changed. After a failure it waits a while before it tries again; the launch's end tries once more.
  static void EndFrame();
};

}  // namespace kerflop
