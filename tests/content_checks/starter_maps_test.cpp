#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class StarterMaps : public RunTest, public testing::WithParamInterface<const char*> {
 protected:
  TrialResult Try(float strength) {
    const TrialRun trial{.map = GetParam(), .strength = strength, .patience = 40};
    Relaunch();
    PrepareTrial(*application, trial);
    TrialResult result = PlayTrial(*application, trial);
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.startedInTheGround);
    EXPECT_FALSE(result.leftTheMap);
    EXPECT_LT(result.widestJointGap, 0.4f);
    return result;
  }
};

// What a wreck scores follows where the rider happens to land, so a weak push can outscore a full one on a slope that
// speeds up both. What a full push must always do is throw the rider harder, and break him.
TEST_P(StarterMaps, AFullPushMakesAProperWreck) {
  const TrialResult full = Try(1);
  EXPECT_GE(full.bones, 3);
  EXPECT_GE(full.parts, 1);
  EXPECT_LT(full.seconds, 30);
  const TrialResult weak = Try(0.1f);
  EXPECT_GT(full.launchSpeed, 1.5f * weak.launchSpeed);
}

INSTANTIATE_TEST_SUITE_P(, StarterMaps, testing::Values("map001", "map002", "map003", "map004"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kerflop
