#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace kerflop {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next();

  /// Both ends included.
  float Range(float min, float max);

  /// `max` excluded; `min` for an empty range.
  int Range(int min, int max);

  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};

/// The launch's shared random source.
class Random {
 public:
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

  static RandomSource& Source();

  /// A second stream, for what is only for show: retouching an effect does not change the course of a run.
  static RandomSource& Cosmetic();
};

}  // namespace kerflop
