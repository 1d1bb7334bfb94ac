/*
 * Runs every vehicle and pose listed at the bottom through two tests on the map "flat". Mount
 * swaps the vehicle in and steps to its pose, and the test then pushes and measures after a fixed
 * wait. The expected speed and height belong to those waits and push strengths, so changing one
 * means measuring the other anew.
 */
#include <ostream>

#include "framework/core/transform_utility.h"
#include "game/character/vehicles/pose_ejector.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

struct Ride {
  std::string ID;
  int pose;
  std::string chassis;
};

void PrintTo(const Ride& ride, std::ostream* out) { *out << ride.ID << " in pose " << ride.pose; }

class ShippedRides : public RunTest, public testing::WithParamInterface<Ride> {
 protected:
  Vehicle& Mount() {
    Prepare("flat");
    VehicleManager::UpdateVehicle(VehicleManager::LoadTemplate(GetParam().ID));
    Wait(0.5f);
    Vehicle& vehicle = *VehicleManager::currentVechicle();
    // The pose is a count of steps from the starting pose. NextPushable stops at each pushable, so
    // the count equals a pose number only where every pose has a single pushable.
    for (int step = 0; step < GetParam().pose; ++step) vehicle.NextPushable();
    Wait(1);
    return vehicle;
  }

  void Wait(float seconds) {
    // The condition never holds, so only the time limit ends the run.
    RunUntil([] { return false; }, seconds);
  }
};

TEST_P(ShippedRides, LeaveTheStartWholeAndUprightAndComeApartAtTheWall) {
  Vehicle& vehicle = Mount();
  const auto chassis = FindChild<RigidBody>(vehicle, GetParam().chassis);
  Push(1);
  Wait(0.7f);
  EXPECT_THAT(chassis->Velocity().x, testing::AllOf(testing::Gt(33), testing::Lt(45)));
  EXPECT_NEAR(chassis->Rotation(), 0, 5);
  // Nothing may be broken yet, so that the count after the run can only come from later damage.
  EXPECT_EQ(Score().vehiclePartBroken, 0);
  EXPECT_TRUE(vehicle.IsVehicleEjectable());

  ASSERT_TRUE(RunToTheEnd(30));
  EXPECT_GT(Score().vehiclePartBroken, 0);
}

TEST_P(ShippedRides, ThrowTheRiderClearWhenHeEjects) {
  Vehicle& vehicle = Mount();
  Push(0);
  Wait(0.6f);
  vehicle.currentPoseEjector->Eject();
  Wait(0.6f);
  EXPECT_GT(Limb("vertebra_2").GetNode().Position().y, 7);
}

// A test is named by ID and pose, such as default2, so a pair may be listed only once.
INSTANTIATE_TEST_SUITE_P(, ShippedRides,
                         testing::Values(Ride{"default", 0, "chassis"}, Ride{"default", 1, "chassis"},
                                         Ride{"default", 2, "chassis"}, Ride{"rocketseat", 0, "Toilet"},
                                         Ride{"bather", 0, "Toilet"}, Ride{"cowboy", 0, "Toilet"},
                                         Ride{"officechair", 0, "chassis"}, Ride{"skateboard", 0, "chassis"},
                                         Ride{"scooter", 0, "chassis"}, Ride{"bicycle", 0, "chassis"},
                                         Ride{"bathtub", 0, "chassis"}, Ride{"car", 0, "chassis"},
                                         Ride{"truck", 0, "chassis"}),
                         [](const auto& test) { return test.param.ID + std::to_string(test.param.pose); });

}  // namespace
}  // namespace kerflop
