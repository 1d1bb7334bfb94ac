/*
 * Computes the easing curves. `Evaluate` settles the ends itself, then calls a family's "in"
 * function directly or through `Out` or `InOut`, which mirror it.
 */
#include "platform/core/ease.h"

#include "platform/core/math.h"

namespace kerflop {
namespace {

// Each family is written as its "in" form; the other two are that one mirrored.

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.45f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  // Dips below 0 first: at 0.5 it is 0.25 * (0.5 - 0.85), about -0.09. `Out` turns that dip into a
  // rise above 1.
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With `Quad`, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Keeps `Circ` from the root of a negative number, and hides that `Expo` is 2^-10 at 0, not 0.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::OutBack: return Out(Back, t);
  }
  return t;
}

}  // namespace kerflop
