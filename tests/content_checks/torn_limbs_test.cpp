#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class TornLimbs : public RunTest {};

// Runs on the lab's polished floors, among its spinning bars, in which the rider's neck or a knee once opened by 0.36
// to 0.47: struck by a bar or by the floor while the rest of him swept on.
TEST_F(TornLimbs, TheRiderHoldsTogetherWhereHeOnceTore) {
  const TrialRun runs[] = {
      {.map = "map009", .vehicle = "car", .strength = 0.3f, .poseSteps = 2, .patience = 60},
      {.map = "map009", .vehicle = "scooter", .strength = 0.3f, .patience = 60},
      {.map = "map009", .vehicle = "scooter", .strength = 0.9f, .poseSteps = 1, .patience = 60},
      {.map = "map009", .vehicle = "cowboy", .strength = 0.2f, .poseSteps = 1, .patience = 60},
  };
  for (const TrialRun& trial : runs) {
    options.seed = 1;
    Relaunch();
    PrepareTrial(*application, trial);
    const TrialResult result = PlayTrial(*application, trial);
    EXPECT_LT(result.widestJointGap, 0.3f) << trial.vehicle << " pushed by " << trial.strength;
  }
}

// Grabbers placed above the sand pit and down the bumper shaft: their jaws, which could not be held back, pulled limbs
// out of the rider by up to 3 whenever the floor held him.
TEST_F(TornLimbs, TheGrabbersGripHoldsTheRiderTogetherWhereverItIsPlaced) {
  const TrialRun runs[] = {
      {.map = "map007", .strength = 0.3f, .patience = 8, .props = {{"grabber", Vec2(4, 26)}}},
      {.map = "map007", .strength = 1, .patience = 12, .props = {{"grabber", Vec2(4, 26)}}},
      {.map = "map004", .strength = 1, .patience = 18, .props = {{"grabber", Vec2(0, -46)}}},
  };
  for (const TrialRun& trial : runs) {
    options.seed = 1;
    Relaunch();
    PrepareTrial(*application, trial);
    bool held = false;
    const TrialResult result = PlayTrial(*application, trial, [&held](float) {
      constexpr std::size_t kOwnJoints = 13;
      held |= VehicleManager::CurrentBody()->sceneObject->GetAllBelow<Joint>().size() > kOwnJoints;
    });
    EXPECT_TRUE(held) << trial.map << " pushed by " << trial.strength;
    EXPECT_LT(result.widestJointGap, 0.3f) << trial.map << " pushed by " << trial.strength;
  }
}

}  // namespace
}  // namespace kerflop
