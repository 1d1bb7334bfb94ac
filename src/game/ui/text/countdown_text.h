#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"
#include "platform/ui/text.h"

namespace kerflop {

/// A wait that runs on while the game is closed. The preferences hold the UTC time at which it began.
struct StoredWait {
  std::string_view key;
  int seconds;

  /// Seconds to go, and 0 once it is over. A clock that was set back makes it longer than the whole wait.
  std::int64_t Remaining() const;
  /// The same for a stored start at UTC `now`.
  std::int64_t Remaining(int stored, std::int64_t now) const;

  void Restart() const;
  void End() const;
};

/// How a countdown reads, and when it is over.
struct CountdownStyle {
  std::string_view prefix = {};  ///< Must outlive the countdown.
  bool lingersOnZero = false;    ///< "00:00" gets its second on screen like any other figure.
};

/// Minutes and seconds, as in "06:59"; the minutes take two digits or more.
std::string CountdownFigure(std::int64_t seconds);

/// Writes "06:59" on `text`, one less every real second, and then calls `onEnd`. It never looks at the clock again.
Routine CountdownText(Ref<Text> text, std::int64_t seconds, std::function<void()> onEnd, CountdownStyle style = {});

}  // namespace kerflop
