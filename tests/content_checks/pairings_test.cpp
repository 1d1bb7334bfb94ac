/*
 * Plays simulated runs that pair maps with rides, and expects each to score, end and stay on the
 * map. The pairs are dealt out over numbered shards, so that each shard is a test of its own and
 * can run apart from the others.
 */
#include "game/character/skin_manager.h"
#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

constexpr int kShards = 6;

/// A slice of what `kerflop-survey --vehicle all` tries: every map and every ride, once at least.
class Pairings : public RunTest, public testing::WithParamInterface<int> {};

TEST_P(Pairings, AFullPushScoresAndStaysOnTheMap) {
  const auto maps = MapManager::itemListReader().GetIDList();
  auto rides = VehicleManager::itemListReader().GetIDList();
  // These skins serve as vehicle IDs too, so they join the list of rides.
  std::ranges::copy_if(SkinManager::itemListReader().GetIDList(), std::back_inserter(rides),
                       SkinManager::BringsOwnRide);

  // The shorter list wraps round. With 12 maps and 15 rides, shard 2 takes i = 2, 8 and 14, and
  // the last pairs map 2 with ride 0. Counting to at least kShards leaves no shard empty.
  for (std::size_t i = GetParam(); i < std::max({maps.size(), rides.size(), std::size_t{kShards}}); i += kShards) {
    const TrialRun trial{.map = maps[i % maps.size()], .vehicle = rides[(i + 1) % rides.size()], .patience = 90};
    SCOPED_TRACE(trial.vehicle + " on " + trial.map);
    Relaunch();
    PrepareTrial(*application, trial);
    const TrialResult result = PlayTrial(*application, trial);
    EXPECT_GT(result.score, 0);
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.startedInTheGround);
    EXPECT_FALSE(result.leftTheMap);
  }
}

INSTANTIATE_TEST_SUITE_P(, Pairings, testing::Range(0, kShards));

}  // namespace
}  // namespace kerflop
