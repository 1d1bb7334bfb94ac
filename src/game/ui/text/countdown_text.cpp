#include "game/ui/text/countdown_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/services/preferences.h"

namespace kerflop {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

std::int64_t StoredWait::Remaining() const { return Remaining(Preferences::GetInt(key), Time::UtcSeconds()); }

// A start a little ahead of the clock means that the clock was set back: the wait starts over, and takes no longer than
// it ever does. One further ahead than a whole wait is no start that this game wrote, and nothing is owed to it.
std::int64_t StoredWait::Remaining(int stored, std::int64_t now) const {
  // Read as unsigned, a stored integer holds the time beyond 2038, and none before 1970.
  const std::int64_t began = static_cast<std::uint32_t>(stored);
  if (began > now + seconds) return 0;
  return std::clamp<std::int64_t>(began + seconds - now, 0, seconds);
}

void StoredWait::Restart() const { Preferences::SetInt(key, static_cast<int>(Time::UtcSeconds())); }

void StoredWait::End() const { Preferences::SetInt(key, 0); }

std::string CountdownFigure(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

Routine CountdownText(Ref<Text> text, std::int64_t seconds, std::function<void()> onEnd, CountdownStyle style) {
  for (; seconds >= 0; --seconds) {
    text->text = std::string(style.prefix) + CountdownFigure(seconds);
    if (seconds > 0 || style.lingersOnZero) co_await RealSeconds(1);
  }
  onEnd();
}

}  // namespace kerflop
