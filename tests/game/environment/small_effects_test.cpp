/*
 * Checks that short-lived effects go away by themselves and that a drop of blood stops where it
 * hits.
 */
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

using SmallEffects = GameTest;

TEST_F(SmallEffects, AreRemovedByTheirLifetimeOrAtTheNextCheck) {
  const std::string effect = "ParticleEffect: {bursts: [1], lifetime: 0.7}\n";
  const Ref<Node> timed = Spawn(effect + "ParticleSuriken: {}"), checked = Spawn(effect + "ShurikenAutoDes: {}");
  RunSeconds(0.6f);
  EXPECT_TRUE(timed->IsActive());
  RunSeconds(0.3f);
  EXPECT_FALSE(timed->IsActive());
  // Its particles are dead after 0.7 s, but the node waits for the next check, which comes between
  // 0.9 s and 1.1 s.
  EXPECT_TRUE(checked);
  RunSeconds(0.2f);
  EXPECT_FALSE(checked);
}

TEST_F(SmallEffects, BloodStopsDeadAtAContact) {
  Spawn("{position: [3, 0], BoxCollider: {}}");
  const Ref<RigidBody> drop =
      Spawn("{RigidBody: {gravityScale: 0}, CircleCollider: {bounciness: 1}, BloodWithGround: {}}").Get<RigidBody>();
  drop->SetVelocity({10, 0});
  RunSeconds(0.5f);
  // With a bounciness of 1 the drop would otherwise fly back.
  EXPECT_EQ(drop->Velocity(), Vec2(0));
}

}  // namespace
}  // namespace kerflop
