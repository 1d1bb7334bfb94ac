#pragma once

#include <array>

namespace kerflop {

/// The standard easing curves. "In" starts gently, "Out" ends gently.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutExpo,
  InOutCirc,
  InOutElastic,
  OutBack,
};

constexpr auto EnumNames(Ease) {
  return std::array{"Linear",  "InSine",   "OutSine",    "InOutSine", "InQuad",    "OutQuad",      "InOutQuad",
                    "InCubic", "OutCubic", "InOutCubic", "OutExpo",   "InOutCirc", "InOutElastic", "OutBack"};
}

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; the elastic and back curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace kerflop
