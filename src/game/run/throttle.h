#pragma once

#include <limits>

#include "platform/core/clock.h"

namespace kerflop {

/// Lets something happen only so often, in game time.
class Throttle {
 public:
  static constexpr float kNever = std::numeric_limits<float>::lowest();

  explicit Throttle(float interval, float lastTime = kNever) : interval(interval), lastTime(lastTime) {}

  /// True, and a new interval begins, when more than the interval has gone by since it was last true.
  bool TryPass() {
    if (Time::Now() <= lastTime + interval) return false;
    lastTime = Time::Now();
    return true;
  }

 private:
  float interval;
  float lastTime;
};

}  // namespace kerflop
