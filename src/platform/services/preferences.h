#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/services/database.h"

namespace kerflop {

/// Something about the keeping of progress that the player ought to be told.
struct StoreNotice {
  enum class Kind {
    NotSaving,    ///< A save failed, for the first time since the last one that worked.
    SavingAgain,  ///< A save worked after failures.
    Damaged,      ///< The file was damaged, and has been moved to `file`; the game starts afresh.
    Unreadable,   ///< The file is there but cannot be read: nothing is saved this launch, so that it stays as it is.
  };

  Kind kind;
  DiskTrouble trouble = DiskTrouble::Other;  ///< Why, for `NotSaving` and `Unreadable`.
  std::filesystem::path file;                ///< The file that the notice is about.
};

/// Texts and integers that last from launch to launch. All that a frame sets is saved together, or not at all.
class Preferences {
 public:
  /// A key that is missing, or that holds anything but the type asked for, gives the fallback. A text may be asked
  /// for a stored number, and then is its decimal form.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static bool HasKey(std::string_view key);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);

  /// Raised at the end of every frame, before its changes are saved: what is set then is saved along with them.
  static Signal<>& Saving();

  /// The oldest notice that has not been shown in full, if any. They come in the order that they arose, from the
  /// launch on, and each stays until `NoticeShown`.
  static const StoreNotice* PendingNotice();
  static void NoticeShown();

  // For the main loop.

  /// Claims the data folder and reads it. Throws when another game has it. What is there but cannot be read is left
  /// alone: the launch then keeps its progress in memory only, and says so in a notice.
  static void Open();

  /// Saves what has changed. After a failure it waits a while before it tries again; the launch's end tries once more.
  static void EndFrame();
};

}  // namespace kerflop
