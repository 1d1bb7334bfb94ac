/*
 * Draws numbers and points from a 64-bit state that moves on with each `Next`. A launch has two
 * such streams, and the cosmetic one is seeded by the first draw of the game one, so a single seed
 * settles both.
 */
#include "platform/core/random.h"

#include <random>

#include "platform/core/launch.h"

namespace kerflop {
namespace {

struct RandomStreams {
  RandomSource game{Launch::Options().seed.value_or(std::random_device()())};
  RandomSource cosmetic{game.Next()};
};

}  // namespace

// SplitMix64. The standard distributions are not used because they differ between libraries.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomSource::Range(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // As many as a float can tell apart.
  // 0 gives `min` and `kSteps` gives exactly `max`.
  return std::lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

int RandomSource::Range(int min, int max) {
  // An empty range draws nothing, so the stream stays where it was.
  if (max <= min) return min;
  // In 64 bits, as the span of two ints may not fit in an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomSource::InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within half the radius.
  const float radius = std::sqrt(Range(0.0f, 1.0f));
  return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

RandomSource& Random::Source() { return Launch::State<RandomStreams>().game; }
RandomSource& Random::Cosmetic() { return Launch::State<RandomStreams>().cosmetic; }

}  // namespace kerflop
