#include "game/character/kits/kit_manager.h"
#include "game/environment/prop_manager.h"
#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class TornLimbs : public RunTest {
 protected:
  /// One of the survey's varied runs, as it placed props and used the gadget for that seed.
  std::pair<TrialRun, TrialResult> ReplaySurveyRun(const TrialRun& base, std::uint64_t seed) {
    options.seed = seed;
    Relaunch();
    std::vector<std::string> props = PropManager::itemListReader().GetIDList();
    std::vector<std::string> kits = KitManager::itemListReader().GetIDList();
    std::erase(props, "none");
    std::erase(kits, "none");
    TrialRun trial = Varied(base, seed, props, kits);
    trial.patience = 60;
    PrepareTrial(*application, trial);
    const TrialResult result = PlayTrial(*application, trial);
    return {trial, result};
  }
};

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

// Moving traps that sweep through the floor: a limb caught between one and the ground, where neither can give way, was
// squeezed out sideways and flung, and opened its joints by up to 3.6 and spun at 122,000 degrees a second. Each run is
// one that the survey varies by its seed, with the traps it placed.
TEST_F(TornLimbs, TheRiderHoldsTogetherWhenATrapPinsHimToTheGround) {
  struct Case {
    TrialRun trial;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {{.map = "map001", .vehicle = "officechair", .strength = 0.2f}, 51086},  // spinner
      {{.map = "map003", .vehicle = "bather", .strength = 1}, 53439},          // crusher
      {{.map = "map003", .vehicle = "scooter", .strength = 0.7f}, 53184},      // spinner
      {{.map = "map009", .vehicle = "bather", .strength = 0.5f}, 59416},       // scissors
      {{.map = "map003", .vehicle = "cowboy", .strength = 0.2f}, 53444},       // spinner
      {{.map = "map010", .vehicle = "truck", .strength = 0.5f}, 60376},        // spinner
      {{.map = "map003", .vehicle = "onfoot", .strength = 0.1f}, 53043},       // saw
  };
  for (const auto& [base, seed] : cases) {
    const auto [trial, result] = ReplaySurveyRun(base, seed);
    EXPECT_LT(result.widestJointGap, 0.3f) << trial.map << " " << trial.vehicle << " seed " << seed;
  }
}

// The missile's blast flings the rider at 100 to 145 units a second, and a limb that struck the ground or a wall at
// that speed opened its joint by 0.21 to 0.33 before the rest of him was stopped too. The runs are the survey's.
TEST_F(TornLimbs, TheRiderHoldsTogetherWhenTheMissileFlingsHimIntoTheGround) {
  struct Case {
    TrialRun trial;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {{.map = "map006", .vehicle = "default", .strength = 0.6f}, 55020},
      {{.map = "map001", .vehicle = "car", .strength = 0.7f}, 50306},
      {{.map = "map001", .vehicle = "bather", .strength = 0.4f}, 50414},
      {{.map = "map005", .vehicle = "car", .strength = 0.8f}, 54308},
      {{.map = "map005", .vehicle = "truck", .strength = 0.9f}, 54393},
  };
  for (const auto& [base, seed] : cases) {
    const auto [trial, result] = ReplaySurveyRun(base, seed);
    ASSERT_EQ(trial.kit, "missile");
    EXPECT_TRUE(result.kitUsed) << trial.map << " " << trial.vehicle << " seed " << seed;
    EXPECT_LT(result.widestJointGap, 0.2f) << trial.map << " " << trial.vehicle << " seed " << seed;
  }
}

}  // namespace
}  // namespace kerflop
