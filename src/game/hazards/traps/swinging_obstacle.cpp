#include "game/hazards/traps/swinging_obstacle.h"

#include "platform/physics/rigid_body.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kSwingSeconds = 0.65f;

}  // namespace

void SwingingObstacle::onStart() {
  GetNode().SetLocalRotation(-a);
  const auto body = Get<RigidBody>();
  if (!body) return;
  body->SetRotation(GetNode().Rotation());  // It starts there, and strikes nothing on the way.
  Tweens::Rotate(*body, a, kSwingSeconds).Eased(Ease::InOutSine).Looped(Loop::Yoyo);
}

}  // namespace kerflop
