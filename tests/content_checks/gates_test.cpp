#include "game/character/kits/kit_manager.h"
#include "game/environment/prop_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "support/run_test.h"
#include "survey/trial_run.h"

namespace kerflop {
namespace {

class Gates : public RunTest {
 protected:
  /// Plays the run out and tells in how many frames a limb lay inside the ground.
  int FramesInTheGround(const TrialRun& trial, TrialResult& result) {
    options.seed = trial.seed;
    Relaunch();
    PrepareTrial(*application, trial);
    const LayerMask ground = LayerMask::Of(Layers::Find("StaticEnvAsset").value());
    int frames = 0;
    result = PlayTrial(*application, trial, [&](float) {
      const Ref<Body> body = VehicleManager::CurrentBody();
      if (!body) return;
      frames += std::ranges::any_of(body->parts, [&](const auto& part) {
        const auto limb = part.second->template Get<RigidBody>();
        return limb && Physics::OverlapCircle(limb->Position(), kDeep, ground);
      });
    });
    return frames;
  }

  /// As the survey varies a run with that seed.
  static TrialRun Varied(TrialRun trial, std::uint64_t seed) {
    std::vector<std::string> props = PropManager::itemListReader().GetIDList();
    std::vector<std::string> kits = KitManager::itemListReader().GetIDList();
    std::erase(props, "none");
    std::erase(kits, "none");
    return kerflop::Varied(std::move(trial), seed, props, kits);
  }

 private:
  static constexpr float kDeep = 0.05f;  ///< A limb's centre this far into the ground is in it, not on it.
};

// The portals set with a gate in the stairs or against the wall: the rider was sent into the ground, thrown out of the
// map from inside it, and never found his rest.
TEST_F(Gates, NeverSendTheRiderIntoTheGroundOrOffTheMap) {
  const TrialRun runs[] = {
      Varied({.map = "map001", .vehicle = "scooter", .strength = 0.8f, .patience = 20}, 51188),
      Varied({.map = "map001", .vehicle = "skateboard", .strength = 0.5f, .patience = 20}, 51139),
      {.map = "map001", .strength = 0.8f, .patience = 20, .props = {{"portals", Vec2(-49, 57.5f)}}},
      {.map = "map001", .strength = 0.8f, .patience = 20, .props = {{"portals", Vec2(60, -27)}}},
      {.map = "map001", .vehicle = "scooter", .strength = 0.8f, .patience = 20, .props = {{"portals", Vec2(60, -27)}}},
      {.map = "map001", .vehicle = "scooter", .strength = 0.8f, .patience = 20, .props = {{"portals", Vec2(-20, 40)}}},
  };
  for (const TrialRun& trial : runs) {
    TrialResult result;
    EXPECT_EQ(FramesInTheGround(trial, result), 0) << trial.vehicle << " pushed by " << trial.strength;
    EXPECT_FALSE(result.leftTheMap) << trial.vehicle << " pushed by " << trial.strength;
    EXPECT_LT(result.widestJointGap, 0.3f) << trial.vehicle << " pushed by " << trial.strength;
    EXPECT_TRUE(result.ended) << trial.vehicle << " pushed by " << trial.strength;
  }
}

}  // namespace
}  // namespace kerflop
