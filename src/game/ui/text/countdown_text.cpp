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

// A start ahead of the clock, as when the clock was set back, makes the wait that much longer.
std::int64_t StoredWait::Remaining(int stored, std::int64_t now) const {
  // Read as unsigned, a stored integer holds the time beyond 2038.
  const std::int64_t began = static_cast<std::uint32_t>(stored);
  return std::max<std::int64_t>(began + seconds - now, 0);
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
