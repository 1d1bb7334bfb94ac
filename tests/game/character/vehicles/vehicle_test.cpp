/*
 * Follows a small test cart from hanging at the start point through the push to the ejection, and
 * then a seat with a dancing rider. Most checks read momentum, because a force adds force times
 * time whatever the masses of the pieces are. A test prepares a map or vehicle, chooses the
 * pushable, pushes and then runs simulated time. The choice has to come before the push, which
 * locks the pose.
 */
#include "game/character/vehicles/vehicle.h"

#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/push_indicator.h"
#include "platform/physics/constant_force.h"
#include "platform/render/effects/particle_effect.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;

// Physics step in seconds. A force that acts for one step adds force * kStep of momentum, so 10000
// adds 200.
constexpr float kStep = 0.02f;

class Vehicles : public CartTest {
 protected:
  // The body is looked up anew at each call, since a change of pose swaps it.
  static std::string PoseName() { return Cart().body()->sceneObject->name; }

  SpriteRenderer& AddArrow() { return *Spawn("{PushIndicator: , SpriteRenderer: }").Get<SpriteRenderer>(); }
};

TEST_F(Vehicles, HangOnTheMapsStartPointUntilThePush) {
  WriteContent("Environment/Maps/ledge.yaml",
               "{extends: Environment/Maps/flat, set: {GroundStartPoint: {position: [7, 3]}}}");
  Prepare("ledge", "testcart");
  RunSeconds(1);
  EXPECT_THAT(Piece("GroundStartPoint").Position(), IsNear({7, 3}));
  EXPECT_THAT(Piece("chassis").Position(), IsNear({7, 52}));
  EXPECT_THAT(Limb("vertebra_2").GetNode().Position(), IsNear({7, 53 + Center().GetNode().LocalPosition().y}));
  // Kinematic bodies ignore gravity and forces, which is why a whole second of simulation has
  // moved nothing.
  for (const auto& body : Bodies()) EXPECT_TRUE(body->IsKinematic());
}

TEST_F(Vehicles, ThePushIsOneStepOfAForceThatIsNotClamped) {
  // The force is 10000 + 20000 * strength. A strength of 2 therefore has to give 50000, where
  // clamping it to 1 would give 30000.
  for (const auto& [strength, force] : {std::pair{0.0f, 10000}, {0.5f, 20000}, {2.0f, 50000}}) {
    Prepare("flat", "testcart");
    Push(strength);
    RunSeconds(0.3f);
    EXPECT_NEAR(Momentum(Cart().GetNode()).x, force * kStep, force * kStep * 0.03f);
  }
}

TEST_F(Vehicles, ASpreadPushAddsUpToTheSameAndLocksThePose) {
  PrepareVehicle("{extends: Characters/Vehicles/testcart, Vehicle: {pushingDuration: 0.5}}");
  Push(1);
  RunSeconds(0.25f);
  // Strength 1 is a force of 30000, worth 600 over one step. Spread over 0.5 s, half of it, 300,
  // has arrived after 0.25 s, and the sum at the end is still 600.
  EXPECT_NEAR(Momentum(Cart().GetNode()).x, 300, 30);
  Cart().PrevPushable();
  for (int step = 0; step < 2; ++step) Cart().NextPushable();
  EXPECT_EQ(PoseName(), "default");
  RunSeconds(0.75f);
  EXPECT_NEAR(Momentum(Cart().GetNode()).x, 600, 30);
}

// Two poses with two pushables each make a ring of four stops. Four steps lead back to "default
// -1", so the backward walk begins where the forward one did and meets the same stops in reverse.
TEST_F(Vehicles, OneRingLeadsThroughEveryPushableOfEveryPose) {
  const Ref<SpriteRenderer> arrow = AddArrow();
  const auto walk = [&](void (Vehicle::*step)()) {
    std::vector<std::string> stops;
    for (int i = 0; i < 4; ++i) {
      (Cart().*step)();
      // The arrow moves in a later frame than the step, so its position is read only after the
      // frames have run.
      RunFrames(2);
      stops.push_back(fmt::format("{} {}", PoseName(), arrow->GetNode().Position().x));
      // The count must stay the same through each change of pose: a rider left behind would raise
      // it, a lost limb would lower it.
      EXPECT_EQ(Cart().GetNode().GetAllBelow<BodyPart>().size(), 14);
    }
    return stops;
  };
  EXPECT_THAT(walk(&Vehicle::NextPushable), ElementsAre("default -3.5", "loose -1", "loose -3.5", "default -1"));
  EXPECT_THAT(walk(&Vehicle::PrevPushable), ElementsAre("loose -3.5", "loose -1", "default -3.5", "default -1"));

  // The rider is still tied on as he was.
  Push(1);
  RunSeconds(0.5f);
  // A joint whose anchors have drifted apart would show that the walk through the poses tied the
  // rider on in the wrong place.
  for (const auto& joint : Cart().GetNode().GetAllBelow<Joint>()) EXPECT_LT(joint->Gap(), 0.05f) << joint->Path();
}

TEST_F(Vehicles, ThePushActsOnTheChosenPushable) {
  // With its joints off, the trailer keeps the whole impulse of 10000 * 0.02 = 200. Otherwise it
  // would share it with the rest of the cart.
  for (const auto& joint : Piece("trailer").GetAll<Joint>()) joint->SetEnabled(false);
  Cart().NextPushable();
  Push(0);
  RunFrames(2);
  EXPECT_NEAR(Momentum(Piece("trailer")).x, 10000 * kStep, 1);
}

TEST_F(Vehicles, WithoutPushablesTheArrowPointsAtTheRiderUntilThePush) {
  const Ref<SpriteRenderer> arrow = AddArrow();
  // Pushables are found by their tag, so emptying both tags leaves the cart with none.
  PrepareVehicle("{extends: Characters/Vehicles/testcart, set: {chassis: {tag: ''}, trailer: {tag: ''}}}");
  const Rect trunk = Limb("vertebra_2").normalSR->Bounds();
  EXPECT_TRUE(arrow->IsEnabled());
  EXPECT_THAT(arrow->GetNode().Position(), IsNear({trunk.min.x - 0.5f, trunk.Center().y}));

  Cart().NextPushable();  // It would point in the next frame.
  Push(0);
  // Push hides the arrow at once, and the pointing still due from the step before must not bring
  // it back in the following frames.
  EXPECT_FALSE(arrow->IsEnabled());
  RunFrames(3);
  EXPECT_FALSE(arrow->IsEnabled());
  // Without pushables the step still changes the pose, and the push goes to the rider of the new
  // one.
  EXPECT_NEAR(Momentum(Piece("loose")).x, 10000 * kStep, 10);
}

TEST_F(Vehicles, OnlyAFastPieceSparks) {
  for (const auto& [speed, sparks] : {std::pair{12.0f, true}, {8.0f, false}}) {
    PrepareVehicle(R"(
      extends: Characters/Vehicles/testcart
      set:
        chassis: {VehiceCollision: {minForceToSpark: 10}}
        chassis/arrowMark: {ParticleEffect: {playOnEnable: false, bursts: [5], lifetime: 5}})");
    Spawn("{position: [10, 49], RigidBody: {mass: 0.1, gravityScale: 0}, CircleCollider: {radius: 0.3}}");
    Coast({speed, 0});
    RunSeconds(1.5f);
    EXPECT_EQ(Piece("chassis/arrowMark").Get<ParticleEffect>()->IsAlive(), sparks);
  }
}

TEST_F(Vehicles, ATrialVehicleIsUsedOnlyIfTheCatalogueKnowsItAndNeverBecomesActive) {
  // The child "lent" is the only difference from testcart, so finding it tells which of the two
  // was loaded.
  WriteContent("Characters/Vehicles/onfoot.yaml", "{extends: Characters/Vehicles/testcart, children: [{name: lent}]}");
  for (const std::string trial : {"onfoot", "unknown"}) {
    Manager().EnterDemo({}, {}, trial, {});
    EXPECT_EQ(static_cast<bool>(Cart().GetNode().Find("lent")), trial == "onfoot");
    EXPECT_EQ(VehicleManager::itemListReader().GetActiveID(), "testcart");
  }
}

using Ejection = Vehicles;

TEST_F(Ejection, CutsTheRiderLooseAndThrowsHimOnceInTheGivenFrame) {
  Coast({0, 0});
  ASSERT_TRUE(Cart().IsVehicleEjectable());
  // The second press must add nothing: one throw is -20000 * 0.02 = -400, and two would give -800.
  for (int press = 0; press < 2; ++press) {
    Cart().currentPoseEjector->Eject();
    RunSeconds(0.1f);
  }
  EXPECT_FALSE(Cart().IsVehicleEjectable());
  EXPECT_THAT(Momentum(Piece("default")), IsNear({-20000 * kStep, 0}, 15));
  // The vehicle takes no recoil from the throw.
  EXPECT_THAT(Momentum(Piece("VehicleParts")), IsNear({0, 0}, 1));
  EXPECT_THAT(Screens().calls, ElementsAre("playing", "eject"));
}

TEST_F(Ejection, IsOverOnceTheLastTieHasBroken) {
  Push(1);
  for (const char* foot : {"left_foot", "right_foot"}) {
    EXPECT_TRUE(Cart().IsVehicleEjectable());
    // Such a low limit breaks the joint under the slightest load. The last joint of each foot is
    // its tie to the vehicle, and the rider stays ejectable until the second one has gone.
    Limb(foot).GetNode().GetAll<Joint>().back()->breakForce = 0.001f;
    RunSeconds(0.1f);
  }
  EXPECT_FALSE(Cart().IsVehicleEjectable());
  EXPECT_THAT(Screens().calls, ElementsAre("playing", "eject", "eject"));
}

class DancingVehicles : public Vehicles {
 protected:
  // The component's line is put into the same seat each time, so different vehicle types can be
  // compared. The rider's vertebra_2 is fixed to the seat, and his head carries the ConstantForce
  // that the dance drives.
  void PrepareSeat(std::string_view component) {
    PrepareVehicle(fmt::format(R"(
      {}
      children:
        - {{name: GroundStartPoint, position: [0, -50]}}
        - name: Toilet
          RigidBody: {{mass: 50, freezeRotation: true}}
          children: [{{name: muzzleEffect1, rotation: 180}}, {{name: muzzleEffect2}}]
        - name: Poses
          children:
            - extends: Characters/Ragdoll
              set: {{head: {{ConstantForce: }}, vertebra_2: {{FixedJoint: {{connectedBody: Toilet}}}}}})",
                               component));
  }

  static Vec2 HeadForce() { return Limb("head").Get<ConstantForce>()->force; }

  int JerksWithin(float seconds) {
    int jerks = 0;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      const float before = HeadForce().x;
      RunFrames();
      // Only an exact reversal counts. The first change from zero is not a jerk.
      if (HeadForce().x == -before && before != 0) ++jerks;
    }
    return jerks;
  }
};

TEST_F(DancingVehicles, TheHeadJerksToAndFroOnAFixedSeatUntilThePush) {
  // Over three seconds these bounds mean a jerk about every half second for the first type and
  // about every fifth of a second for the second.
  const std::tuple<const char*, int, int> cases[] = {{"SkibidiVehicle: {headDanceForce: 90}", 5, 7},
                                                     {"VehicleWithEngine: {headDanceForce: 90}", 13, 19}};
  for (const auto& [component, fewest, most] : cases) {
    PrepareSeat(component);
    EXPECT_THAT(JerksWithin(3), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
    EXPECT_EQ(std::abs(HeadForce().x), 90);
    EXPECT_FALSE(Center().IsKinematic());
    // The seat's own GroundStartPoint lies 50 below its root, so the seat hangs at height 50. It
    // stays there although the rider's bodies are already free to move.
    EXPECT_THAT(Piece("Toilet").Position(), IsNear({0, 50}));

    Push(0);
    RunSeconds(1);
    EXPECT_EQ(HeadForce(), Vec2(0));
    EXPECT_LT(Piece("Toilet").Position().y, 45);
  }
}

TEST_F(DancingVehicles, TheEngineFiresEveryOtherFrameForFiveSeconds) {
  PrepareSeat("VehicleWithEngine: {engineForce: 200}");
  PushWeightless(0);
  RunSeconds(0.14f);
  // The push alone gives this vehicle no momentum, and the engine has not fired yet.
  EXPECT_NEAR(Momentum(Cart().GetNode()).x, 0, 1);
  RunSeconds(4.9f);
  EXPECT_TRUE(Piece("muzzleEffect1").IsActive());
  RunSeconds(0.8f);
  // Each shot adds 200 * 0.02 = 4. At 45 shots a second, five seconds make 225 shots, or 900 in
  // all. The effect is still on at 5.04 s and off by 5.84 s.
  EXPECT_NEAR(Momentum(Cart().GetNode()).x, 5 * 45 * 200 * kStep, 10);
  EXPECT_FALSE(Piece("muzzleEffect1").IsActive() || Piece("muzzleEffect2").IsActive());
}

}  // namespace
}  // namespace kerflop
