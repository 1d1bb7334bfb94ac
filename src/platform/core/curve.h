#pragma once

#include <vector>

#include "platform/core/ease.h"
#include "platform/core/keyframes.h"

namespace kerflop {

/// A number that changes over 0..1: one of the standard eases, or a smooth line through keys that never overshoots
/// them. In content it is `OutCubic`, `1`, `[0, 1, 0]` or `[[0, 0], [0.2, 1], [1, 0]]`.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : ease(ease) {}

  /// Times must rise. Keys that end on the value that they began with join up smoothly when looped.
  explicit Curve(std::vector<Keyframe<float>> keys);

  static Curve Constant(float value) { return Curve(std::vector{Keyframe<float>{0, value}}); }

  float At(float time) const;

 private:
  Ease ease = Ease::Linear;
  std::vector<Keyframe<float>> keys;
  std::vector<float> slopes;
};

}  // namespace kerflop
