/*
 * Checks that a tween moves a kinematic body through its velocity and leaves none behind.
 */
#include "platform/physics/rigid_body.h"
#include "platform/tween/tweens.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

class BodyTweens : public EngineTest {};

TEST_F(BodyTweens, MoveAKinematicBodyAtASteadySpeedAndLeaveItAtRest) {
  auto& body = Node::Create("ram").Add<RigidBody>();
  body.SetKinematic(true);
  Tweens::Move(body, {10, 0}, 1).Eased(Ease::Linear);
  Tweens::Rotate(body, 90, 1).Eased(Ease::Linear);
  // Gives the motion a few frames to begin; from then on 10 units and 90 degrees in one second
  // mean just those speeds.
  RunFrames(3);
  for (int frame = 0; frame < 80; ++frame) {
    RunFrames();
    ASSERT_NEAR(body.Velocity().x, 10, 0.01f);
    ASSERT_NEAR(body.AngularVelocity(), 90, 0.1f);
  }
  RunSeconds(0.5f);
  EXPECT_NEAR(body.Position().x, 10, 1e-3f);
  EXPECT_EQ(body.Velocity(), Vec2(0));
}

}  // namespace
}  // namespace kerflop
