/*
 * Checks two tuning components: settings made for the whole program, which must outlive the node
 * that made them, and a cap on a body's speed.
 */
#include "platform/core/clock.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/device.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

using Tuning = GameTest;

TEST_F(Tuning, TheFrameRateAndTheScreenTimeoutOutlastTheirComponents) {
  Node& node = Spawn("{FramerateTargeter: {targetFramerate: 30}, ScreenTimeoutRemover: {}}");
  // This later request for 1 must not displace the 30, neither while the first node lives nor
  // after it is destroyed.
  Spawn("FramerateTargeter: {targetFramerate: 1}");
  RunFrames();
  Destroy(node);
  RunFrames();
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(Device::Requests().screenTimeout, ScreenTimeout::NeverSleep);
}

TEST_F(Tuning, ALimitedBodyKeepsItsDirection) {
  // {6, 8} has length 10, so a limit of 5 halves it to {3, 4}. A limit of 11 is not reached, and a
  // zero or absent one means no limit.
  for (const auto& [limiter, velocity] : std::vector<std::pair<std::string, Vec2>>{
           {"maxVelocity: 5", {3, 4}}, {"maxVelocity: 11", {6, 8}}, {"maxVelocity: 0", {6, 8}}, {"", {6, 8}}}) {
    Node& node = Spawn("{RigidBody: {gravityScale: 0}, VelocityLimiter: {" + limiter + "}}");
    RunFrames(2);
    node.Get<RigidBody>()->SetVelocity({6, 8});
    RunFrames();
    EXPECT_THAT(node.Get<RigidBody>()->Velocity(), IsNear(velocity)) << limiter;
    Destroy(node);
  }
}

}  // namespace
}  // namespace kerflop
