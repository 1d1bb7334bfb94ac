/*
 * Checks that Varied turns a base run and a seed into a trial that keeps to the given props, kits
 * and frame rates, and that the trial can be played again with equal results. To play one, a test
 * puts the seed in its options, relaunches the application and lets PrepareTrial place the props.
 * The first test then plays the trial through and compares the outcomes, while the second looks
 * only at where the props stand.
 */
#include <set>
#include <tuple>

#include "framework/core/transform_utility.h"
#include "game/environment/prop_manager.h"
#include "game/environment/prop_slot.h"
#include "game/environment/props_in_map_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class Survey : public RunTest {};

TEST_F(Survey, EachSeedVariesTheRunAndTheSameSeedRepeatsIt) {
  const std::vector<std::string> props{"tnt", "spinner", "grabber"};
  const std::vector<std::string> kits{"bomb", "pinwheel"};
  const TrialRun base{.map = "map007", .strength = 0.5f, .patience = 6};
  // Sets drop duplicates, so their sizes below tell how many different rates and prop counts the
  // twelve seeds gave.
  std::set<float> rates;
  std::set<std::size_t> propCounts;
  bool wearsAKit = false;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const TrialRun trial = Varied(base, seed, props, kits);
    EXPECT_EQ(trial.map, "map007");
    EXPECT_GE(trial.framesPerSecond, 30);
    EXPECT_LE(trial.framesPerSecond, 144);
    for (const TrialRun::Prop& prop : trial.props) EXPECT_THAT(props, testing::Contains(prop.ID));
    // A kit and the time to use it come together or not at all. The play below relies on this when
    // it reads useKitAfter after testing only the kit.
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
    // A prop without a position was not put on the map, so only those with one are counted against
    // the children.
    EXPECT_EQ(PropsInMapManager::instance()->GetNode().ChildCount(),
              std::ranges::count_if(placed, [](const TrialRun::Prop& prop) { return prop.position.has_value(); }));
    const TrialResult result = PlayTrial(*application, trial);
    // A kit is used only if its time comes before the run ends: with useKitAfter at 3, a run of 5
    // seconds expects true and one of 2 seconds false.
    EXPECT_EQ(result.kitUsed, trial.kit.has_value() && *trial.useKitAfter < result.seconds);
    return std::tuple(result.score, result.widestJointGap, result.fastestSpin, placed.size());
  };
  // Tuples compare without tolerance, so a replay must match exactly in score, joint gap, spin and
  // number of props.
  EXPECT_EQ(play(3), play(3));
  EXPECT_NE(play(3), play(4));
}

// A varied run models what a player can do: a prop goes in a slot that the slot picker offers it for, or where its
// ghost would let the player tap it down, clear of the ground, the walls and other props.
TEST_F(Survey, PlacesEachPropWhereAPlayerCould) {
  const std::vector<std::string> props{"pendulum", "turret", "spinner", "portals", "glass"};  // Two hang overhead.
  const TrialRun base{.map = "map001", .strength = 0.5f, .patience = 6};
  int free = 0;
  int inSlots = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    const TrialRun trial = Varied(base, seed, props, {});
    options.seed = seed;
    Relaunch();
    for (const TrialRun::Prop& prop : PrepareTrial(*application, trial)) {
      if (!prop.position) continue;
      const std::string note = PropManager::itemListReader().GetNote(prop.ID);
      const auto slot = std::ranges::find_if(PropManager::propSlots(), [&](const Ref<Node>& node) {
        // A slot is recognised by position alone, within a thousandth of a unit.
        return Distance(node->Position(), *prop.position) < 1e-3f;
      });
      if (slot != PropManager::propSlots().end()) {
        ++inSlots;
        const auto kind = (*slot)->Get<PropSlot>();
        EXPECT_TRUE(kind && PropSlot::Suits(note, kind->slotType)) << prop.ID << " in slot " << (*slot)->name;
        continue;
      }
      ++free;
      // Tested against the map alone, as the player taps the first prop down before the others stand there.
      for (const Ref<Node>& placed : PropsInMapManager::instance()->GetNode().Children()) placed->SetActive(false);
      const Ref<Node> ghost = Instantiate(*Templates::Load("Environment/PropHolding/" + prop.ID), {});
      ghost->SetPosition(*prop.position);
      EXPECT_FALSE(FindChild<Collider>(*ghost, "PropBuild")->IsTouchingAny())
          << prop.ID << " at " << prop.position->x << "," << prop.position->y << ", seed " << seed;
      // Removed before the next prop is tested, so that one ghost does not stand in another's way.
      Destroy(ghost);
    }
  }
  // The checks in the loop run only for props that were placed, so without these minimums the test
  // could pass having examined none of one kind.
  EXPECT_GT(free, 3);
  EXPECT_GT(inSlots, 3);
}

}  // namespace
}  // namespace kerflop
