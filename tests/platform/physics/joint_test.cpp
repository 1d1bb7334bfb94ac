#include "platform/physics/grip_joint.h"
#include "platform/physics/physics_fixture.h"
#include "platform/physics/polygon_collider.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

class Joints : public PhysicsTest {
 protected:
  /// Fourteen limbs of 5 kg, each nested under the one that it hangs from. Its feet are 2.3 below its origin.
  Node& SpawnRagdoll(Vec2 position) {
    WriteContent("Limb.yaml", R"({layer: CharacterBody, RigidBody: {mass: 5}, CapsuleCollider: {size: [0.3, 0.8]},
        HingeJoint: {anchor: [0, 0.4], useLimits: true, lowerAngle: -60, upperAngle: 60}})");
    Node& ragdoll = Spawn(R"(
children:
  - name: chest
    extends: Limb
    without: [HingeJoint]
    position: [0, 1.3]
    children:
      - {extends: Limb, position: [0, 0.8], rotation: 180}
      - &arm {extends: Limb, children: [{extends: Limb, position: [0, -0.8]}]}
      - *arm
      - extends: Limb
        position: [0, -0.8]
        children:
          - extends: Limb
            position: [0, -0.4]
            children:
              - &leg {extends: Limb, position: [0, -0.4], children: [
                  {extends: Limb, position: [0, -0.8], children: [{extends: Limb, position: [0, -0.8]}]}]}
              - *leg
)",
                          {.position = Vec3(position, 0)});
    for (const auto& joint : ragdoll.GetAllBelow<Joint>()) {
      joint->SetConnectedBody(joint->GetNode().Parent()->Get<RigidBody>());
    }
    return ragdoll;
  }

  void SpawnStairs() {
    std::vector<Vec2> outline{{-10, -60}, {-10, 0}};
    for (int step = 0; step < 30; ++step) {
      outline.emplace_back(2 + 2 * step, -1.5 * step);
      outline.emplace_back(2 + 2 * step, -1.5 * (step + 1));
    }
    outline.insert(outline.end(), {{100, -45}, {100, 40}, {110, 40}, {110, -60}});
    Spawn("{layer: StaticEnvAsset, PolygonCollider: {friction: 0.2, bounciness: 0.2}}")
        .Get<PolygonCollider>()
        ->SetPoints(outline);
  }

  static void Flatten(Node& ragdoll) {
    for (const auto& limb : ragdoll.GetAllBelow<RigidBody>()) limb->GetNode().SetParent(ragdoll);
  }

  static float WorstGap(const Node& ragdoll) {
    float worst = 0;
    for (const auto& joint : ragdoll.GetAllBelow<Joint>()) worst = std::max(worst, joint->Gap());
    return worst;
  }

  /// Where the chest ends up.
  Vec2 ThrowDownStairs(float angle) {
    Relaunch();
    SpawnStairs();
    Node& ragdoll = SpawnRagdoll({0, 2.4f});
    EXPECT_EQ(ragdoll.GetAllBelow<RigidBody>().size(), 14u);
    Flatten(ragdoll);
    const Ref<RigidBody> chest = ragdoll.Find("chest")->Get<RigidBody>();
    chest->AddForce(DirectionOf(angle) * 1600.0f, ForceMode::Impulse);
    float worst = 0;
    chest->GetNode().Add<PhysicsSpy>().step = [&] { worst = std::max(worst, WorstGap(ragdoll)); };
    RunSteps(400);
    EXPECT_LT(worst, 0.3f) << "thrown at " << angle;
    return chest->Position();
  }
};

TEST_F(Joints, HoldARagdollTogetherDownTheStairs) {
  for (int angle = -30; angle <= 30; angle += 5) {
    const Vec2 end = ThrowDownStairs(static_cast<float>(angle));
    EXPECT_GT(end.y, -45);
    EXPECT_LT(end.y, -10);
  }
  EXPECT_EQ(ThrowDownStairs(7), ThrowDownStairs(7));
}

TEST_F(Joints, StayAsAuthoredThroughMovingReparentingAndDeactivation) {
  Node& ragdoll = SpawnRagdoll({});
  const auto limbs = ragdoll.GetAllBelow<RigidBody>();
  for (const auto& limb : limbs) limb->SetKinematic(true);
  RunSteps(2);
  ragdoll.SetPose({40, 30}, 170);
  Flatten(ragdoll);
  RunSteps(2);
  for (const auto& limb : limbs) limb->SetKinematic(false);
  RunSteps(5);
  const auto hinges = ragdoll.GetAllBelow<HingeJoint>();
  for (const auto& hinge : hinges) EXPECT_NEAR(hinge->Angle(), 0, 0.5f);

  limbs[0]->AddTorque(100, ForceMode::Impulse);
  RunSteps(40);
  const float bent = hinges[0]->Angle();
  ASSERT_GT(std::abs(bent), 5);
  ragdoll.SetActive(false);
  RunSteps();
  ragdoll.SetActive(true);
  RunSteps(3);
  EXPECT_NEAR(hinges[0]->Angle(), bent, 5);
  limbs[0]->AddForce({500, 0}, ForceMode::Impulse);
  RunSteps(20);
  EXPECT_LT(WorstGap(ragdoll), 0.05f);
  for (const auto& hinge : hinges) EXPECT_LT(std::abs(hinge->Angle()), 65);
}

TEST_F(Joints, SurviveATeleportFromATriggerHookAtFullSpeed) {
  Physics::SetGravity({});
  Node& ragdoll = SpawnRagdoll({});
  Flatten(ragdoll);
  const auto limbs = ragdoll.GetAllBelow<RigidBody>();
  for (const auto& limb : limbs) limb->SetVelocity({30, 0});
  auto& gate = Spawn("{layer: Sensor, position: [5, 0], BoxCollider: {isTrigger: true}}").Add<PhysicsSpy>();
  gate.trigger = [&](Collider&) {
    gate.Get<Collider>()->SetEnabled(false);
    for (const auto& limb : limbs) limb->GetNode().SetPosition(limb->GetNode().Position() + Vec2(0, 100));
  };
  ASSERT_TRUE(RunUntil([&] { return gate.triggers > 0; }));
  EXPECT_NEAR(limbs[0]->GetNode().Position().y, 101.3f, 0.01f);
  RunSteps(5);
  EXPECT_EQ(gate.triggers, 1);
  EXPECT_LT(WorstGap(ragdoll), 0.01f);
  for (const auto& limb : limbs) EXPECT_THAT(limb->Velocity(), IsAt(Vec2(30, 0), 0.01f));
}

TEST_F(Joints, HingeAngleAndMotorRunClockwiseUpToTheLimit) {
  Node& arm = Spawn(R"({rotation: 30, RigidBody: , BoxCollider: ,
      HingeJoint: {useLimits: true, lowerAngle: -10, upperAngle: 45, useMotor: true, motorSpeed: 100}})");
  arm.SetPosition({7, 7});
  const Ref<HingeJoint> hinge = arm.Get<HingeJoint>();
  RunSteps(10);
  EXPECT_NEAR(hinge->Angle(), 20, 0.5f);
  RunSteps(50);
  EXPECT_NEAR(arm.Rotation(), -15, 2.5f);
  hinge->motorSpeed = -100;
  RunSteps(50);
  EXPECT_NEAR(hinge->Angle(), -10, 2.5f);
  EXPECT_THAT(arm.Position(), IsAt(Vec2(7, 7), 0.01f));
}

TEST_F(Joints, BreakOnceAboveTheirLimitAndAreDestroyed) {
  // 10 kg, one unit out, weigh 196 and twist with as much.
  const std::pair<const char*, bool> cases[] = {
      {"breakForce: 180", true}, {"breakForce: 220", false}, {"breakTorque: 180", true}, {"breakTorque: 220", false}};
  for (const auto& [limit, breaks] : cases) {
    Node& node = Spawn(fmt::format("{{RigidBody: {{mass: 10}}, FixedJoint: {{anchor: [1, 0], {}}}}}", limit));
    const auto& spy = node.Add<PhysicsSpy>();
    application->Frame(0.1);
    RunSeconds(1);
    EXPECT_EQ(spy.breaks, breaks ? 1 : 0) << limit;
    EXPECT_EQ(!node.Get<Joint>(), breaks) << limit;
    EXPECT_EQ(node.Position().y < -1, breaks) << limit;
  }
}

TEST_F(Joints, AddedAtRunTimeHoldUntilTheirConnectedBodyGoes) {
  RigidBody& head = SpawnBody("{position: [0, 1], RigidBody: {kinematic: true}}");
  RigidBody& limb = SpawnBody("{RigidBody: {linearDrag: 3}, BoxCollider: }");
  limb.GetNode().Add<HingeJoint>().SetConnectedBody(head);
  Tweens::Move(head.GetNode(), Vec2(10, 1), 1);
  RunSeconds(1.5f);
  EXPECT_THAT(limb.Position(), IsAt(Vec2(10, 0), 0.1f));
  Destroy(head.GetNode());
  RunSeconds(1);
  EXPECT_LT(limb.Position().y, -2);
}

// As a blast sets the rider whirling: drawn turning evenly between steps, he would show his joints torn open.
TEST_F(Joints, HoldTogetherInTheFramesBetweenStepsWhileTheRiderWhirls) {
  for (const float spin : {200.0f, 9000.0f}) {
    Relaunch();
    Node& arm = SpawnRagdoll({});
    Flatten(arm);
    const Vec2 centre = arm.Find("chest")->Position();
    for (const auto& limb : arm.GetAllBelow<RigidBody>()) {
      limb->SetGravityScale(0);
      limb->SetAngularVelocity(spin);
      limb->SetVelocity(Perpendicular(limb->Position() - centre) * Radians(spin));
    }
    float worst = 0;
    for (int frame = 0; frame < 20; ++frame) {
      RunFrames();
      worst = std::max(worst, WorstGap(arm));
    }
    EXPECT_LT(worst, 0.05f) << spin;
  }
}

// As a teleport gate moves a whirling rider from its trigger hook: each limb goes on turning, and must be drawn turning
// about its new place, or its joints would show torn open until the next step.
TEST_F(Joints, HoldTogetherInTheFramesAfterAWhirlingRiderIsMoved) {
  Physics::SetGravity({});
  Node& ragdoll = SpawnRagdoll({});
  Flatten(ragdoll);
  const auto limbs = ragdoll.GetAllBelow<RigidBody>();
  const Vec2 centre = ragdoll.Find("chest")->Position();
  for (const auto& limb : limbs) {
    limb->SetAngularVelocity(1500);
    limb->SetVelocity(Vec2(30, 0) + Perpendicular(limb->Position() - centre) * Radians(1500.0f));
  }
  auto& gate =
      Spawn("{layer: Sensor, position: [8, 0], BoxCollider: {isTrigger: true, size: [1, 40]}}").Add<PhysicsSpy>();
  gate.trigger = [&](Collider&) {
    gate.Get<Collider>()->SetEnabled(false);
    for (const auto& limb : limbs) limb->GetNode().SetPosition(limb->GetNode().Position() + Vec2(0, 100));
  };
  constexpr double kFrame = 1.0 / 144;
  float worst = 0;
  for (int frame = 0; frame < 60; ++frame) {
    application->Frame(kFrame);
    worst = std::max(worst, WorstGap(ragdoll));
  }
  EXPECT_EQ(gate.triggers, 1);
  EXPECT_GT(ragdoll.Find("chest")->Position().y, 90);
  // Turning evenly between steps bends each joint's path a little, moved or not.
  EXPECT_LT(worst, 0.15f);
}

// As a grabber's jaw catches limbs on its way: between frames, a tweened follower's node is ahead of its body, and a
// leader's is drawn behind its own.
TEST_F(Joints, AddedBetweenFramesToMovingBodiesCatchThemWithoutAJerk) {
  RigidBody& jaw = SpawnBody("{RigidBody: {kinematic: true}}");
  Tweens::Move(jaw.GetNode(), Vec2(400, 0), AtSpeed(20)).Eased(Ease::Linear);
  for (int frame = 0; frame < 9; ++frame) {
    RigidBody& limb = SpawnBody(
        fmt::format("{{position: [{}, 1], RigidBody: {{gravityScale: 0}}, CircleCollider: }}", jaw.Position().x + 3));
    limb.SetVelocity({-10, 0});
    RunFrames(10 + frame);
    const Vec2 caught = limb.Position();
    limb.GetNode().Add<HingeJoint>().SetConnectedBody(jaw);
    RunSteps(1);
    EXPECT_THAT(limb.Position(), IsAt(caught + jaw.Velocity() * Time::PhysicsStep(), 0.02f)) << frame;
    Destroy(limb.GetNode());
  }
}

// Far from where it leads its body, a grip pulls with its limit and no more, so that a free body speeds up at that
// limit over its mass. A new limit holds from the next step.
TEST_F(Joints, AGripPullsWithItsLimitAndNoHarder) {
  Physics::SetGravity({});
  RigidBody& body =
      SpawnBody("{RigidBody: {mass: 4}, CircleCollider: , GripJoint: {maxForce: 200, connectedAnchor: [1000, 0]}}");
  RunSteps(25);
  EXPECT_THAT(body.Velocity(), IsAt(Vec2(200.0f / 4 * 0.5f, 0), 0.01f));
  body.Get<GripJoint>()->maxForce = 40;
  RunSteps(25);
  EXPECT_THAT(body.Velocity(), IsAt(Vec2(25 + 40.0f / 4 * 0.5f, 0), 0.01f));
}

// A limb flung at the ground is stopped there within a sub-step while the limb jointed to it goes on, which opens their
// joint by as far as that one travels in the rest of the sub-step. From just before the contact, the step is cut as
// finely as the speed needs to keep that within 0.1, which 48 sub-steps do up to 240 units a second. Cut a sub-step
// late, the contact fell in a regular sub-step, a twelfth of the step, and the joint opened by up to 0.25. The rest of
// a step closes the joint again, so the contacts here fall in the last sixth of a step, whose end still finds it open.
TEST_F(Joints, OpenByNoMoreThanAFineSubStepsTravelWhereAFastLimbStrikesTheGround) {
  for (const float speed : {120.0f, 170.0f, 200.0f, 240.0f}) {
    for (int late = 0; late < 8; ++late) {
      Relaunch();
      Physics::SetGravity({});
      SpawnFloor();
      // The shin's foot, 0.4 below its origin, reaches the floor that far into the second step.
      const float reached = 1 + (40.5f + static_cast<float>(late)) / 48;
      Node& leg = Spawn(R"(
children:
  - {name: shin, layer: CharacterBody, RigidBody: {mass: 5}, CapsuleCollider: {size: [0.3, 0.8]}}
  - name: thigh
    position: [0, 0.8]
    layer: CharacterBody
    RigidBody: {mass: 5}
    CapsuleCollider: {size: [0.3, 0.8]}
    HingeJoint: {connectedBody: shin, anchor: [0, -0.4]}
)",
                        {.position = Vec3(0, 0.4f + speed * Time::PhysicsStep() * reached, 0)});
      for (const auto& limb : leg.GetAllBelow<RigidBody>()) limb->SetVelocity({0, -speed});
      const Ref<HingeJoint> knee = leg.Find("thigh")->Get<HingeJoint>();
      float widest = 0;
      auto& shin = leg.Find("shin")->Add<PhysicsSpy>();
      shin.step = [&] { widest = std::max(widest, knee->Gap()); };
      RunSteps(4);
      EXPECT_EQ(shin.contacts, 1);
      EXPECT_LT(widest, 0.1f) << fmt::format("at {}, reaching the floor {:.3f} steps in", speed, reached);
    }
  }
}

}  // namespace
}  // namespace kerflop
