/*
 * Draws one speed at the start and turns the node with a linear tween that loops on from each end.
 */
#include "game/hazards/traps/rotating_obstacle.h"

#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

void RotatingObstacle::Describe(Fields& fields) {
  fields.Add("minSpeed", minSpeed);
  fields.Add("maxSpeed", maxSpeed);
  fields.Add("reversed", reversed);
}

void RotatingObstacle::onStart() {
  GetNode().SetLocalRotation(0);
  // A drawn speed of 360 degrees a second makes each half turn last 180 / 360 = 0.5 seconds.
  const float seconds = kHalfTurn / Random::Range(minSpeed, maxSpeed);
  Tweens::RotateLocal(GetNode(), reversed ? -kHalfTurn : kHalfTurn, seconds, Turn::Full)
      .Eased(Ease::Linear)
      .Looped(Loop::Incremental);
}

}  // namespace kerflop
