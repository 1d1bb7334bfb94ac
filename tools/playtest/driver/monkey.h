#pragma once

#include "driver/driver.h"
#include "driver/stuck_watch.h"
#include "platform/core/random.h"

namespace kerflop {

/// A player with no idea what it is doing: mostly it taps live buttons, otherwise it pokes, holds, drags and looks
/// away. The launch's seed decides all of it.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  /// Stops early when the engine catches a fault. Fails when the player's coins go below zero, or when it is stuck on a
  /// screen (see `StuckWatch`).
  void Play(float seconds);

 private:
  void Act();
  Vec2 AnyPoint();

  /// On something that takes presses and is not covered, if there is any such thing.
  Vec2 PromisingPoint();

  Driver& driver;
  RandomSource random;
};

}  // namespace kerflop
