#pragma once

#include <algorithm>
#include <vector>

namespace kerflop {

/// A value at a moment between 0 and 1.
template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

/// Holds the first and last values beyond the ends; between key `i` and the next, gives `blend(i, fraction)`.
template <class T, class Blend>
T SampleKeyframes(const std::vector<Keyframe<T>>& keys, float time, Blend blend) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const auto last = next - 1;
  return blend(static_cast<std::size_t>(last - keys.begin()), (time - last->time) / (next->time - last->time));
}

}  // namespace kerflop
