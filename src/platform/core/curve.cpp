/*
 * Turns keys into a smooth line: the constructor works out a slope for each key, and `At` bends
 * the line between two neighbouring keys to match. Without keys, `At` falls back on the ease.
 */
#include "platform/core/curve.h"

#include "platform/core/math.h"

namespace kerflop {
namespace {

/// The harmonic mean, and level at a peak or a trough: this is what keeps the line within its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

// `slopes` is sized from `keys`, which is declared first; the parameter is already moved from.
Curve::Curve(std::vector<Keyframe<float>> keyframes) : keys(std::move(keyframes)), slopes(keys.size()) {
  if (keys.size() < 2) return;
  const auto chord = [&](std::size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  const std::size_t last = keys.size() - 1;

  for (std::size_t i = 1; i < last; ++i) slopes[i] = SlopeBetween(chord(i - 1), chord(i));
  slopes.front() = chord(0);
  slopes.back() = chord(last - 1);
  // Both ends take the slope of an inner key with the last chord before it and the first after it.
  if (keys.front().value == keys.back().value) slopes.front() = slopes.back() = SlopeBetween(chord(last - 1), chord(0));
}

float Curve::At(float time) const {
  if (keys.empty()) return Evaluate(ease, time);
  return SampleKeyframes(keys, time, [&](std::size_t i, float t) {
    const float span = keys[i + 1].time - keys[i].time;
    // Zero at both keys, so their values are hit exactly. `span` turns slopes per unit of time
    // into slopes per unit of `t`.
    const float bend = t * (1 - t) * Lerp(slopes[i], -slopes[i + 1], t) * span;
    return Lerp(keys[i].value, keys[i + 1].value, t * t * (3 - 2 * t)) + bend;
  });
}

}  // namespace kerflop
