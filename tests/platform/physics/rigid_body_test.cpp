/*
 * Checks how rigid bodies answer to forces, torques, moves, sleep and bad input, mostly against
 * figures that can be worked out by hand. The tests spawn bodies from YAML, act on them through
 * their methods or nodes, advance the engine by physics steps or by frames, and then read back the
 * motion. Steps and frames differ in length, so the tests about what is shown run frames, while
 * those about the simulation alone mostly run steps.
 */
#include <limits>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_fixture.h"
#include "platform/physics/polygon_collider.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

using RigidBodies = PhysicsTest;

// The impulse acts at once: 560 / 4 kg = 140. The two forces give 2000 / 4 = 500 units/s² for a
// single step of 0.02 s, which adds 10. The constant force gives 50 units/s² over all ten steps,
// or 0.2 s, hence 10 upwards. At about 150 units/s the body covers 30 units in that time.
TEST_F(RigidBodies, ForcesAddUpAndLastOneStep) {
  RigidBody& body = SpawnBody("{RigidBody: {mass: 4, gravityScale: 0}, ConstantForce: {force: [0, 200]}}");
  body.AddForce({1000, 0});
  body.AddForce({1000, 0});
  body.AddForce({560, 0}, ForceMode::Impulse);
  EXPECT_EQ(body.Velocity(), Vec2(140, 0));
  RunSteps(10);
  EXPECT_THAT(body.Velocity(), IsAt(Vec2(150, 10), 0.01f));
  EXPECT_NEAR(body.Position().x, 30, 0.1f);
}

TEST_F(RigidBodies, TurnAboutTheCentreOfTheirSolidShapes) {
  // A 6 kg unit square has an inertia of 1.
  RigidBody& body = SpawnBody(R"({RigidBody: {mass: 6}, BoxCollider: {offset: [2, 0]},
                                  CircleCollider: {isTrigger: true, radius: 9}})");
  // The trigger circle adds nothing to the mass, so the centre is the box's, at (2, 0). The
  // impulse at (3, 0) has a lever arm of 1 and so gives 1 rad/s, and the torque impulse below
  // gives another.
  body.AddForceAt({0, 1}, {3, 0}, ForceMode::Impulse);
  body.AddTorque(1, ForceMode::Impulse);
  EXPECT_NEAR(body.AngularVelocity(), Degrees(2), 0.1f);
  // Freezing also has to stop the spin gained above, or five steps would turn the body even
  // without the new torque.
  body.SetRotationFrozen(true);
  body.AddTorque(100);
  RunSteps(5);
  EXPECT_EQ(body.Rotation(), 0);
}

// Box2D turns a body by at most a quarter turn in a sub-step, so a step cut finer, as it is for joints that fly fast
// anywhere in the world, once let a limb whirled by a blow keep three times the spin.
TEST_F(RigidBodies, SpinNoFasterThanFiftyTurnsASecondHoweverTheStepIsCut) {
  constexpr float kFastest = 50 * 360;
  for (const bool fastJointsElsewhere : {false, true}) {
    // Each case needs a fresh world, or the first limb would still be there in the second.
    Relaunch();
    if (fastJointsElsewhere) {
      Node& pair = Spawn(R"({position: [0, 100], RigidBody: {gravityScale: 0}, BoxCollider: {size: [0.3, 0.8]},
          children: [{position: [0, -0.8], RigidBody: {gravityScale: 0}, BoxCollider: {size: [0.3, 0.8]},
                      HingeJoint: {anchor: [0, 0.4]}}]})");
      // The joint sits on the child and is tied to the parent here; both then fly at 60 units/s,
      // far from the limb under test.
      pair.GetAllBelow<HingeJoint>().front()->SetConnectedBody(pair.Get<RigidBody>());
      for (const auto& body : pair.GetAllBelow<RigidBody>()) body->SetVelocity({60, 0});
    }
    RigidBody& limb = SpawnBody("{RigidBody: {gravityScale: 0}, BoxCollider: {size: [0.3, 0.8]}}");
    limb.AddTorque(1e4f, ForceMode::Impulse);
    // The limit already shows before a step has run, and must still hold after two.
    EXPECT_NEAR(limb.AngularVelocity(), kFastest, 1) << "with fast joints elsewhere: " << fastJointsElsewhere;
    RunSteps(2);
    EXPECT_NEAR(limb.AngularVelocity(), kFastest, kFastest * 0.01f)
        << "with fast joints elsewhere: " << fastJointsElsewhere;
  }
}

TEST_F(RigidBodies, KeepTheirInertiaAboutAGivenCentreOfMass) {
  RigidBody& body = SpawnBody("{RigidBody: {mass: 6, centerOfMass: [-1, 0]}, BoxCollider: {offset: [2, 0]}}");
  // The lever arm now runs from x = -1 to x = 3, so the impulse of 1 has a moment of 4. The
  // inertia stays at 1, giving 4 rad/s; shifting it to the given centre, 3 units from the box's,
  // would make it 1 + 6 * 9 = 55.
  body.AddForceAt({0, 1}, {3, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.AngularVelocity(), Degrees(4), 0.1f);
}

TEST_F(RigidBodies, AreShownMovingEvenlyBetweenStepsAndTrulyWithinThem) {
  RigidBody& body = SpawnBody("RigidBody: {gravityScale: 0}");
  Node& node = body.GetNode();
  body.SetVelocity({9, 0});
  // Inside the hook the node must stand at the simulated position, not at the smoothed one shown
  // between steps.
  node.Add<PhysicsSpy>().step = [&] { EXPECT_EQ(node.Position(), body.Position()); };
  // Lets a few steps pass first, so that there are poses to move evenly between.
  RunFrames(4);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = node.Position().x;
    node.SetRotation(static_cast<float>(frame));  // Steering must not hold it back.
    RunFrames();
    // At 9 units/s a frame of 1/90 s moves the node by 0.1, although the steps of 0.02 s do not
    // fall in time with the frames.
    EXPECT_NEAR(node.Position().x - before, 0.1f, 1e-3f);
  }
}

TEST_F(RigidBodies, PooledOneStartsAfreshWhereItIsPlaced) {
  RigidBody& body = SpawnBody("RigidBody: {gravityScale: 0}");
  Node& node = body.GetNode();
  body.SetVelocity({50, 0});
  RunFrames(10);
  node.SetActive(false);
  node.SetPosition({-100, 0});
  node.SetActive(true);
  // Going inactive and active again drops the old speed of 50.
  EXPECT_EQ(body.Velocity(), Vec2());
  body.SetVelocity({0, 9});
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames();
    // An exact comparison: smoothing from the pose before the move would show the node somewhere
    // on the way to -100.
    EXPECT_EQ(node.Position().x, -100);
  }
  EXPECT_GT(node.Position().y, 0.5f);
}

// The cart has no drag on its spin, so after a second at 90 degrees a second it has made a quarter
// turn.
TEST_F(RigidBodies, NestedDynamicOneGoesItsOwnWayWhileKinematicOneRides) {
  RigidBody& cart = SpawnBody(R"(
RigidBody: {gravityScale: 0, angularDrag: 0}
BoxCollider:
children:
  - {name: free, position: [0, 9], RigidBody: {gravityScale: 0}}
  - {name: rider, position: [0.5, 0], RigidBody: {kinematic: true}, CircleCollider: {radius: 0.1}})");
  const Ref<Node> rider = cart.GetNode().Find("rider");
  cart.SetVelocity({30, 0});
  cart.SetAngularVelocity(90);
  cart.GetNode().Add<PhysicsSpy>();
  RunSeconds(1);
  EXPECT_THAT(cart.GetNode().Find("free")->Position(), IsAt(Vec2(0, 9), 1e-3f));
  // The rider's circle straddles the edge of the cart's box, so a collision between the two would
  // show up in this speed.
  EXPECT_THAT(cart.Velocity(), IsAt(Vec2(30, 0), 1e-3f));
  EXPECT_EQ(rider->LocalPosition(), Vec2(0.5f, 0));
  rider->Get<RigidBody>()->SetKinematic(false);
  // On release the rider keeps the speed of the point it rode on. The quarter turn has brought its
  // offset of 0.5 from the right to the top, where the spin of Radians(90) a second carries it
  // left, so about 0.79 comes off the cart's 30.
  EXPECT_THAT(rider->Get<RigidBody>()->Velocity(), IsAt(Vec2(30 - Radians(90) / 2, 0), 0.1f));
}

TEST_F(RigidBodies, KinematicOneStrikesWithItsRealSpeedHoweverItIsMoved) {
  // Four ways to reach the same 20 units/s: a tween on the node, a tween on the body, a set
  // velocity, and moving the node by hand in each physics step.
  const std::function<void(RigidBody&)> movers[] = {
      [](RigidBody& ram) { Tweens::Move(ram.GetNode(), Vec2(20, 0), 1).Eased(Ease::Linear); },
      [](RigidBody& ram) { Tweens::Move(ram, Vec2(20, 0), 1).Eased(Ease::Linear); },
      [](RigidBody& ram) {
        ram.SetVelocity({20, 0});
      },
      [](RigidBody& ram) {
        Node& node = ram.GetNode();
        node.Add<PhysicsSpy>().step = [&node] { node.SetPosition(node.Position() + kRight * 20.0f * Time::Delta()); };
      }};
  for (const auto& move : movers) {
    // One rate is slower than the 50 steps a second and one is faster, so a frame may hold several
    // steps or none.
    for (const double framesPerSecond : {30, 90}) {
      Relaunch();
      RigidBody& ram = SpawnBody("{RigidBody: {kinematic: true}, BoxCollider: }");
      auto& target = Spawn("{position: [10, 0], RigidBody: {gravityScale: 0}, BoxCollider: }").Add<PhysicsSpy>();
      target.contact = [](const Contact& contact) { EXPECT_THAT(contact.relativeVelocity, IsAt(Vec2(20, 0), 0.2f)); };
      move(ram);
      // The unit boxes meet once the ram has gone 9 units, after about 0.45 s, so 0.8 s is enough
      // for the blow.
      for (int frame = 0; frame < framesPerSecond * 0.8; ++frame) {
        application->Frame(1 / framesPerSecond);
        // A circle of radius 0 is a point query: the collider has to be found where the body says
        // it is, after every frame.
        EXPECT_EQ(Physics::OverlapCircle(ram.Position(), 0), ram.Get<Collider>());
      }
      EXPECT_GE(target.contacts, 1);
    }
  }
}

TEST_F(RigidBodies, MoveArrivesInOneStepAndStops) {
  RigidBody& body = SpawnBody("RigidBody: {kinematic: true}");
  body.MovePosition({1, 2});
  body.MoveRotation(30);
  RunSteps(5);
  EXPECT_THAT(body.GetNode().Position(), IsAt(Vec2(1, 2), 1e-3f));
  EXPECT_NEAR(body.GetNode().Rotation(), 30, 1e-2f);
  // The speed that carried the body there must not outlast the move, or the remaining steps would
  // take it past the target.
  EXPECT_EQ(body.Velocity(), Vec2());
}

TEST_F(RigidBodies, SleepWhenAtRestAndFallWhenTheGroundGoes) {
  Node& floor = SpawnFloor();
  // Neither a constant force left at its default nor a kinematic child may keep the body awake.
  RigidBody& body = SpawnBody(R"({position: [0, 1], RigidBody: , BoxCollider: , ConstantForce: ,
                                  children: [{position: [0, 1], RigidBody: {kinematic: true}}]})");
  ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
  RunFrames(3);
  // An unchanged version means that nothing writes the node's pose while the body sleeps.
  const auto version = body.GetNode().PoseVersion();
  RunSeconds(1);
  EXPECT_EQ(body.GetNode().PoseVersion(), version);
  // Only the floor is touched, so its going has to wake the body that rested on it.
  floor.SetPosition({0, -50});
  RunSeconds(1);
  EXPECT_LT(body.Position().y, -5);
}

TEST_F(RigidBodies, BadNumbersAndShapesNeverReachTheSolver) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kHuge = std::numeric_limits<float>::max();
  SpawnFloor();
  RigidBody& body = SpawnBody(R"({position: [0, 1], RigidBody: {mass: 0, linearDrag: -1, friction: -1}, BoxCollider: ,
      CircleCollider: {radius: -1}, CapsuleCollider: {size: 0}, PolygonCollider: ,
      HingeJoint: {useLimits: true, lowerAngle: 10, upperAngle: -10, connectedBody: .}, HingeJoint#2: {useMotor: true}})");
  Node& node = body.GetNode();
  EXPECT_ANY_THROW(body.AddForce({kNan, 0}));
  EXPECT_ANY_THROW(body.SetVelocity({0, std::numeric_limits<float>::infinity()}));
  EXPECT_ANY_THROW(body.MovePosition({kNan, 0}));
  EXPECT_ANY_THROW(Physics::Raycast({kNan, 0}, kUp, 1));
  // This is an assignment to a field, which raises no error here, so the bad value has to be
  // stopped later, before the solver uses it.
  node.GetAll<HingeJoint>()[1]->motorSpeed = kNan;

  // In order: too few points, points on one line with a duplicate, a sliver, an outline that
  // crosses itself, one with a NaN, and one whose area overflows a float.
  const std::vector<Vec2> outlines[] = {{{0, 0}, {1, 0}},
                                        {{0, 0}, {1, 0}, {2, 0}, {2, 0}},
                                        {{0, 0}, {9, 0}, {9, 1e-5f}},
                                        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
                                        {{0, 0}, {1, 0}, {kNan, 1}},
                                        {{0, 0}, {kHuge, 0}, {0, kHuge}}};
  for (const auto& outline : outlines) {
    node.Get<PolygonCollider>()->SetPoints(outline);
    // Covers zero, flat, tiny, mirrored and overflowing scales, and ends at 1 so that each outline
    // is also tried at its plain size.
    for (const Vec2& scale : {Vec2(0), Vec2(1, 0), Vec2(1e-6f), Vec2(-1, 1), Vec2(kHuge), Vec2(1)}) {
      node.SetLocalScale(scale);
      // Both arguments are finite, but their product, the torque, overflows to infinity.
      body.AddForceAt({kHuge, kHuge}, {kHuge, 0});
      RunSteps(2);
      EXPECT_TRUE(IsFinite(body.Position()) && IsFinite(body.Velocity()));
    }
  }
  node.Get<BoxCollider>()->SetSize({kNan, 1});
  node.SetPosition({kHuge, 0});
  RunSteps(2);
  EXPECT_TRUE(IsFinite(body.Position()));
}

}  // namespace
}  // namespace kerflop
