/*
 * Checks pads, jets, homing missiles, a catapult, a firework and drones, mostly by how long each
 * phase takes. SecondsUntil runs the game up to a condition and returns the time that passed, and
 * the state of a child node, such as a trail, an explosion or a missile shrunk to nothing, tells
 * which phase has been reached.
 */
#include "game/hazards/drones/drone_follow.h"
#include "game/hazards/launchers/missile.h"
#include "game/run/kerflop_lab.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

class Launchers : public HazardTest {
 protected:
  /// The game time until `done`.
  float SecondsUntil(const std::function<bool()>& done) {
    // Gives up after 20 seconds with a failed expectation, but still returns the time spent, so
    // the test goes on.
    const float start = Time::Now();
    EXPECT_TRUE(RunUntil(done, 20));
    return Time::Now() - start;
  }

  static std::vector<Ref<Missile>> FlyingMissiles() { return KerflopLab::GetKerflopLab().GetAllBelow<Missile>(); }
};

TEST_F(Launchers, APadsMissileClimbsAtItsFullSpeed) {
  Place("launchpad", {2, 1.5});
  Push(0);
  SecondsUntil([] { return !FlyingMissiles().empty(); });
  RunSeconds(0.1f);
  const auto missile = FlyingMissiles().at(0)->Get<RigidBody>();
  const float height = missile->Position().y;
  RunSeconds(0.3f);
  // 7.2 units in 0.3 s; a missile still gathering speed would fall short.
  EXPECT_NEAR(missile->Position().y - height, 24 * 0.3f, 0.6f);
}

TEST_F(Launchers, APadFiresThreeMissilesThreeSecondsApartEvenAfterAChangeOfRide) {
  // Kept high up until the second ride is ready, then lowered to where it can fire.
  Node& pad = Place("launchpad", {2, 30});
  RunFrames(1);
  Prepare("flat", "dummy");
  Push(0);
  pad.SetPosition({2, 1.5});
  const auto gone = [&] { return pad.Find("missile")->LocalScale().x == 0; };
  SecondsUntil(gone);
  for (int shot = 0; shot < 2; ++shot) {
    // Timed in a statement of its own, because the two operands of a plus may be evaluated in
    // either order. Regrowing and the wait for the next shot together make one interval of 3
    // seconds.
    const float regrowing = SecondsUntil([&] { return !gone(); });
    EXPECT_NEAR(regrowing + SecondsUntil(gone), 3, 0.03f);
  }
  RunSeconds(0.5f);
  EXPECT_TRUE(gone());
}

TEST_F(Launchers, AWarheadIsAimedForASecondOrSoAndBlastsSeveralLimbs) {
  for (const auto& [prop, side] : {std::pair("jet", 1), {"jet", -1}, {"homingmissile", 1}, {"homingmissile", -1}}) {
    Node& launcher = Place(prop, {12 * side, 5});
    Push(0);
    EXPECT_NEAR(SecondsUntil([&] { return launcher.Find("trailEffect")->IsActive(); }), 1.27f, 0.3f) << prop;
    SecondsUntil([&] { return launcher.Find("Explosion")->IsActive(); });
    EXPECT_GE(Score().dameFromProps, 5 * BodyPart::dameTurnToSlowMode) << prop << side;
    // Takes the spent launcher away, so that the next one starts alone with a new rider.
    PropsInMapManager::instance()->ClearPropInMap();
    Prepare("flat", "dummy");
  }
}

TEST_F(Launchers, ACatapultMirrorsItsFrameOnlyWhenTheRiderIsOnItsOtherSide) {
  Node& left = Place("catapult", {-10, 2});
  Node& right = Place("catapult", {10, 2});
  // Half size serves as a mark: the left frame must keep it, while the right one is set to (-1, 1)
  // outright and not to a mirrored half.
  for (Node* catapult : {&left, &right}) catapult->Find("axis")->SetLocalScale(0.5f);
  Push(0);
  RunFrames(3);
  EXPECT_EQ(left.Find("axis")->LocalScale(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(right.Find("axis")->LocalScale(), Vec2(-1, 1));
}

TEST_F(Launchers, AFireworkTouchedWhileHazardsAreOffBurstsWithoutFlying) {
  const Ref<Node> rocket = Place("firework", {0.6, 3});
  Manager().Push(0);
  SecondsUntil([&] { return rocket->Find("Trail")->IsActive(); });
  RunSeconds(1);
  ASSERT_TRUE(rocket);
  // The touch came over a second ago, so the rocket must not take off now; it vanishes about half
  // a second after the switch.
  PropBase::ActiveProp();
  RunSeconds(0.1f);
  EXPECT_LT(Length(rocket->Get<RigidBody>()->Velocity()), 5);
  EXPECT_NEAR(SecondsUntil([&] { return !rocket; }), 0.4f, 0.05f);
  // This effect hangs below the props manager, so it can be seen after the rocket is gone.
  EXPECT_TRUE(PropsInMapManager::instance()->GetNode().Find("Effect")->IsActive());
}

TEST_F(Launchers, ADroneRisesThenFiresTwentyShotsAndReloadsForFourSeconds) {
  const auto drone = Place("drone", {4, 2}).Get<DroneFollow>();
  PropBase::ActiveProp();
  // 1.4 s of rising and 0.18 s to the first shot, 1.58 s in all.
  EXPECT_NEAR(SecondsUntil([&] { return drone->BulletsLeft() == 19; }), 1.4f + 0.18f, 0.06f);
  SecondsUntil([&] { return drone->BulletsLeft() == 0; });
  EXPECT_NEAR(SecondsUntil([&] { return drone->BulletsLeft() == 20; }), 4, 0.03f);
}

TEST_F(Launchers, TheOlderDroneLeansIntoItsChaseAndOnlyFlashes) {
  Node& drone = Place("drone", {14, 5});
  // The placed drone only lends its parent and position to the older one, and is then destroyed so
  // that it cannot fire as well.
  Node& older = Instantiate(*Templates::Load("Environment/Hazards/Drone"), {drone.Parent(), drone.Position3()});
  Destroy(drone);
  PropBase::ActiveProp();
  RunSeconds(0.5f);
  // Measured as a signed difference from 0, so that a lean to the other side, such as 340, would
  // read as -20.
  EXPECT_NEAR(DeltaAngle(0, older.Rotation()), 20, 1);
  SecondsUntil([&] { return older.Find("muzzleEF")->IsActive(); });
  Push(0);
  RunSeconds(1);
  EXPECT_EQ(Score().dameFromProps, 0);
}

}  // namespace
}  // namespace kerflop
