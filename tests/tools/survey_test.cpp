#include <set>
#include <tuple>

#include "game/environment/props_in_map_manager.h"
#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class Survey : public RunTest {};

TEST_F(Survey, EachSeedVariesTheRunAndTheSameSeedRepeatsIt) {
  const std::vector<std::string> props{"tnt", "spinner", "grabber"};
  const std::vector<std::string> kits{"bomb", "pinwheel"};
  const TrialRun base{.map = "map007", .strength = 0.5f, .patience = 6};
  std::set<float> rates;
  std::set<std::size_t> propCounts;
  bool wearsAKit = false;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const TrialRun trial = Varied(base, seed, props, kits);
    EXPECT_EQ(trial.map, "map007");
    EXPECT_GE(trial.framesPerSecond, 30);
    EXPECT_LE(trial.framesPerSecond, 144);
    for (const TrialRun::Prop& prop : trial.props) EXPECT_THAT(props, testing::Contains(prop.ID));
    EXPECT_EQ(trial.kit.has_value(), trial.useKitAfter.has_value());
    rates.insert(trial.framesPerSecond);
    propCounts.insert(trial.props.size());
    wearsAKit |= trial.kit.has_value();
  }
  EXPECT_GT(rates.size(), 6u);
  EXPECT_GT(propCounts.size(), 2u);
  EXPECT_TRUE(wearsAKit);

  const auto play = [&](std::uint64_t seed) {
    const TrialRun trial = Varied(base, seed, props, kits);
    options.seed = seed;
    Relaunch();
    const std::vector<TrialRun::Prop> placed = PrepareTrial(*application, trial);
    EXPECT_EQ(PropsInMapManager::instance()->GetNode().ChildCount(),
              std::ranges::count_if(placed, [](const TrialRun::Prop& prop) { return prop.position.has_value(); }));
    const TrialResult result = PlayTrial(*application, trial);
    EXPECT_EQ(result.kitUsed, trial.kit.has_value() && *trial.useKitAfter < result.seconds);
    return std::tuple(result.score, result.widestJointGap, result.fastestSpin, placed.size());
  };
  EXPECT_EQ(play(3), play(3));
  EXPECT_NE(play(3), play(4));
}

}  // namespace
}  // namespace kerflop
