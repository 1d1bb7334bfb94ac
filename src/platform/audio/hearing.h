#pragma once

#include "platform/core/math.h"

namespace kerflop {

/// How a sound reaches the player.
struct Hearing {
  float gain = 1;  ///< 0..1.
  float pan = 0;   ///< From -1, left only, to 1, right only.

  bool operator==(const Hearing&) const = default;
};

/// A sound at `position`, for a player who sees `view`: at full strength and gently panned inside it, and fading to
/// nothing outside.
Hearing HearFrom(const Rect& view, Vec2 position);

}  // namespace kerflop
