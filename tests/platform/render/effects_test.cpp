/*
 * Checks how particles, trails, lines and animated nodes behave as simulated time passes. A test
 * spawns a node from a short YAML text, changes its pose, state or clock, and then reads particle
 * counts, bounds or the pose. Sizes and start widths of 0 keep thickness from adding to the
 * measured bounds. Changes made between two runs of frames are seen by the later run, so the order
 * of these calls matters.
 */
#include "platform/core/clock.h"
#include "platform/render/effects/animator.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/effects/trail_renderer.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

class Effects : public EngineTest {
 protected:
  ParticleEffect& SpawnParticles(const std::string& fields) {
    return *Spawn("components: {ParticleEffect: {" + fields + "}}").Get<ParticleEffect>();
  }
};

TEST_F(Effects, ParticlesAreEmittedAsAuthored) {
  // A lifetime of 5 lets nothing die within the second, so the count equals what was emitted. In
  // the first case the burst at 2 is never reached, leaving 5 + 7. The 0.3 loop bursts at 0, 0.3,
  // 0.6 and 0.9, which makes 4 * 5 = 20. Fractions are dropped: 21 * 0.5 = 10.5 gives 10.
  const std::pair<std::string, int> afterOneSecond[] = {
      {"bursts: [5, [0.5, 7], [2, 100]]", 12},
      {"bursts: [5], duration: 0.3, looping: true", 20},
      {"rate: 21, duration: 0.5", 10},
      {"rate: 20.5, looping: true", 20},
      {"rate: 1000, looping: true, maxParticles: 30", 30},
      {"bursts: [5], rate: 20, looping: true, emitting: false", 0},
      {"bursts: [5], playOnEnable: false", 0},
  };
  for (const auto& [fields, count] : afterOneSecond) {
    const ParticleEffect& effect = SpawnParticles("lifetime: 5, " + fields);
    RunSeconds(1);
    EXPECT_EQ(effect.ParticleCount(), count) << fields;
  }
}

TEST_F(Effects, ParticlesLeaveFromWhereTheEffectWasPutAndOnlyLocalOnesFollowIt) {
  for (const auto& [space, x] : {std::pair{"World", 10.0f}, {"Local", 50.0f}}) {
    ParticleEffect& effect = SpawnParticles(std::string("bursts: [1], space: ") + space);
    // Moved before the first frame, so the burst has to leave from 10, not from the origin.
    effect.GetNode().SetPosition({10, 0});
    RunFrames();
    effect.GetNode().SetPosition({50, 0});
    RunFrames();
    EXPECT_NEAR(effect.Bounds().Center().x, x, 1e-3f) << space;
  }
}

TEST_F(Effects, AFastEmitterSpreadsItsParticlesAlongTheWay) {
  ParticleEffect& effect = SpawnParticles("rateOverDistance: 1, looping: true, size: 0");
  RunFrames();
  effect.GetNode().SetPosition({10.5f, 0});
  RunFrames();
  // Travelling 10.5 units at one particle per unit leaves them at x = 1 to 10; the remaining half
  // unit yields none.
  EXPECT_EQ(effect.ParticleCount(), 10);
  EXPECT_NEAR(effect.Bounds().min.x, 1, 1e-3f);
  EXPECT_NEAR(effect.Bounds().max.x, 10, 1e-3f);
}

TEST_F(Effects, ParticlesFlyOnGameTime) {
  ParticleEffect& effect = SpawnParticles("lifetime: 2, speed: 4, direction: 0, spread: 0, gravity: 10");
  Time::SetScale(0.5f);
  effect.Emit(1);
  // At half speed this is 1 second of game time: x = 4 * 1 and y = -10 * 1 * 1 / 2 = -5.
  RunSeconds(2);
  EXPECT_NEAR(Distance(effect.Bounds().Center(), {4, -5}), 0, 0.01f);
}

TEST_F(Effects, AnEffectSwitchesItselfOffAfterItsChildrenAndPlaysAgainWhenReused) {
  Node& root = SpawnParticles("bursts: [3], lifetime: 0.2, deactivateWhenFinished: true").GetNode();
  ParticleEffect& effect = *root.Get<ParticleEffect>();
  ParticleEffect& smoke = SpawnParticles("bursts: [2], lifetime: 1");
  smoke.GetNode().SetParent(root);
  RunSeconds(0.5f);
  // The effect's own particles died at 0.2, but the smoke lives until 1 and keeps the root active.
  EXPECT_FALSE(effect.IsAlive(Children::Skip));
  EXPECT_TRUE(root.IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(root.IsActive());

  root.SetActive(true);
  RunFrames();
  effect.Clear(Children::Skip);
  EXPECT_EQ(smoke.ParticleCount(), 2);
  effect.Play();
  RunFrames();
  EXPECT_EQ(effect.ParticleCount(), 3);
  // Play reaches the child too: 2 particles spared by Clear plus a new burst of 2.
  EXPECT_EQ(smoke.ParticleCount(), 4);
  effect.Play();
  effect.Stop();
  effect.Clear();
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(Effects, ATrailReachesBackForItsTimeAndForgetsWhenDisabled) {
  Node& node = Spawn("components: {TrailRenderer: {time: 0.25, startWidth: 0}}");
  const TrailRenderer& trail = *node.Get<TrailRenderer>();
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    node.SetPosition(node.Position() + kRight);
    RunFrames();
  }
  // At one unit per frame and 90 frames per second this is 22.5, so the tail has to end between
  // two recorded positions.
  EXPECT_NEAR(trail.Bounds().Size().x, 0.25f * kFramesPerSecond, 0.01f);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(trail.Bounds().Size().x, 0);
}

TEST_F(Effects, OnlyALocalLineFollowsItsNode) {
  Node& node = Spawn("components: {LineRenderer: {points: [[0, 0], [2, 0]], startWidth: 0}}");
  LineRenderer& line = *node.Get<LineRenderer>();
  node.SetPose({5, 0}, 90);
  EXPECT_EQ(line.Bounds().Center(), Vec2(1, 0));
  line.space = Space::Local;
  // The middle (1, 0) turned by 90 degrees is (0, 1), and shifted by (5, 0) it is (5, 1).
  EXPECT_NEAR(Distance(line.Bounds().Center(), {5, 1}), 0, 1e-4f);
}

TEST_F(Effects, AnAnimatorLoopsAroundTheRestPoseAndRestoresItOnAChangeOfState) {
  Node& node = Spawn(R"(
components:
  Animator:
    defaultState: Walk
    states:
      - {name: Idle, tracks: [{scaleY: [1, 2, 1]}]}
      - {name: Walk, tracks: [{node: ., y: [0, 1, 0], rotation: [0, 40]}]}
)");
  Animator& animator = *node.Get<Animator>();
  node.SetPose({3, 4}, 5);
  RunSeconds(1);
  animator.Play("Walk");
  RunSeconds(0.5f);
  // Halfway through the one-second cycle the keys stand at y = 1 and rotation = 20, added to the
  // rest pose of 4 and 5.
  EXPECT_NEAR(node.Position().y, 5, 0.01f);
  EXPECT_NEAR(node.Rotation(), 25, 0.01f);

  animator.Play("Idle");
  RunSeconds(0.5f);
  // Compared exactly: the rest pose is put back as it was, without any remainder of the walk.
  EXPECT_EQ(node.Position(), Vec2(3, 4));
  EXPECT_EQ(node.Rotation(), 5);
  EXPECT_NEAR(node.LocalScale().y, 2, 0.01f);
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

}  // namespace
}  // namespace kerflop
