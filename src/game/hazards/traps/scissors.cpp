/*
 * Starts one endless yoyo tween on each of the four axes, with the same end angle and timing, so
 * that they keep in step.
 */
#include "game/hazards/traps/scissors.h"

#include "framework/core/transform_utility.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kShutAngle = 225.27f;
constexpr float kSnipSeconds = 0.4f;

}  // namespace

void Scissors::onCreate() {
  for (const char* axis : {"Axis1", "Axis2", "Axis3", "Axis4"}) {
    Tweens::RotateLocal(*FindChild(*this, axis), kShutAngle, kSnipSeconds).Eased(Ease::InOutCirc).Looped(Loop::Yoyo);
  }
}

}  // namespace kerflop
