/*
 * Drives trap prefabs and small inline nodes through simulated time and checks how they move, or
 * what they do to a limb. A test places its trap, advances by seconds or until a condition holds,
 * then reads transforms back. State carries over within a test: the fist's spring, the bridge and
 * the global prop switch stay as the previous step left them, so the order of the expectations
 * matters.
 */
#include "game/hazards/traps/tire_spikes.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

using Traps = HazardTest;

TEST_F(Traps, TheFistPunchesEveryTrunkButNoHeadAndOnlyFromRest) {
  Node& fist = Place("fist", {50, 50});
  const auto spring = [&] { return fist.Find("Spring")->LocalScale().y; };
  // Moves the fist under the named limb, 0.9 below a head or 3 below another limb, and tells
  // whether the spring passes length 1 within 0.3 s. It then goes home for another 0.3 s, so a
  // later call finds the spring as this one left it.
  const auto punches = [&](std::string_view name) {
    Node& limb = Limb(name).GetNode();
    const Vec2 home = fist.Position();
    fist.SetPosition(limb.Position() - Vec2(0, name == "head" ? 0.9f : 3));
    // With the glove's and the base's colliders off, the fist cannot shove the limb while the
    // spring is being watched.
    for (const auto& solid : fist.Find("Glove")->GetAll<Collider>()) solid->SetEnabled(false);
    for (const auto& solid : fist.Find("base")->GetAll<Collider>()) solid->SetEnabled(false);
    const bool stretched = RunUntil([&] { return spring() > 1; }, 0.3f);
    fist.SetPosition(home);
    RunSeconds(0.3f);
    return stretched;
  };
  constexpr float kRest = 0.3f, kStep = 3.5f / kFramesPerSecond;
  Push(0);
  EXPECT_FALSE(punches("head"));
  EXPECT_FLOAT_EQ(spring(), kRest);

  // The frame that ends a punch still takes its step, so the spring comes back a little short.
  EXPECT_TRUE(punches("vertebra_2"));
  const float ended = spring();
  EXPECT_LT(ended, kRest);
  EXPECT_GT(ended, kRest - 2 * kStep);

  // Until it is back at its rest length, a trunk only nudges it out by one frame's step.
  EXPECT_FALSE(punches("left_thigh"));
  EXPECT_NEAR(spring(), ended + kStep, 1e-4f);
  // The spring ended less than two steps short and the nudge above gave one back, so one more
  // should do. The limit of two keeps a stuck spring from looping forever.
  for (int nudges = 0; spring() < kRest && nudges < 2; ++nudges) EXPECT_FALSE(punches("vertebra_2"));
  EXPECT_GE(spring(), kRest);
  EXPECT_TRUE(punches("vertebra_2"));
}

TEST_F(Traps, ASlidingBlockKeepsItsPhaseAndStandsStillWithoutAPeriod) {
  const auto block = [&](const std::string& timing) {
    return Spawn("{position: [0, 50], RigidBody: {kinematic: true}, SlidingBlock: {delta: [10, 0, 0], " + timing + "}}")
        .Get<RigidBody>();
  };
  // The values below fit a there-and-back trip of 2 s, 10 units each way: 0.2 s in, the plain
  // block is at 2, while the one with a delay of 1 is at phase 1.2 and already back at 8.
  const auto plain = block("time: 2"), delayed = block("time: 2, delay: 1"), still = block("time: 0");
  RunSeconds(0.2f);
  EXPECT_NEAR(plain->Position().x, 2, 0.3f);
  EXPECT_NEAR(delayed->Position().x, 8, 0.3f);
  EXPECT_EQ(still->Position(), Vec2(0, 50));
}

TEST_F(Traps, SpikesWaitForThePushAndThenNeverStop) {
  const auto spikes = Place("spiketrap", {50, 50}).Find("SpikeAxis");
  // A jab counts only as a full stroke, below 0 and then above 0.7, so spikes resting at either
  // end do not pass.
  const auto jabs = [&] {
    return RunUntil([&] { return spikes->LocalPosition().y < 0; }, 2) &&
           RunUntil([&] { return spikes->LocalPosition().y > 0.7f; }, 2);
  };
  EXPECT_FALSE(jabs());
  PropBase::ActiveProp();
  EXPECT_TRUE(jabs());
  PropBase::StopProps();
  EXPECT_TRUE(jabs());
}

TEST_F(Traps, TheBridgeFallsOnlyOnceItIsSetUp) {
  Node& bridge = Place("spikebridge", {50, 50});
  const auto drop = [&] {
    Node& part = Spawn("{layer: Vehicle, tag: PushablePart, position: [50, 51], RigidBody: {}, CircleCollider: {}}");
    RunSeconds(0.1f);
    // The part is removed before the wait, so the second drop makes a fresh contact.
    Destroy(part);
    RunSeconds(1);
  };
  drop();
  EXPECT_NEAR(bridge.Find("axis/@0")->Position().y, 50, 0.5f);
  drop();
  for (const auto& plank : bridge.Find("axis")->Children()) EXPECT_LT(plank->Position().y, 45);
  EXPECT_FALSE(bridge.Get<TireSpikes>());
}

TEST_F(Traps, AGateWithoutAPartnerDoesNothing) {
  Spawn("{extends: Environment/Hazards/Portal, position: [0, 2]}");
  Push(0);
  RunSeconds(0.3f);
  // The distance is measured from the origin: a limb sent elsewhere by the gate would end up
  // beyond 3.
  EXPECT_LT(Length(Limb("vertebra_2").GetNode().Position()), 3);
}

}  // namespace
}  // namespace kerflop
