/*
 * Places bows and beams at offsets from a rider, lets him go with Push, runs the game for a set
 * time, and then reads the score, the ammunition or whether a child node is active. Both suite
 * names stand for the same fixture, so they differ only in how the tests are listed.
 */
#include "game/hazards/bows/arrow.h"
#include "game/hazards/bows/bow.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

using Bows = HazardTest;
using Beams = HazardTest;

TEST_F(Bows, LooseEightArrowsAndThenStandEmpty) {
  Node& bow = Place("bow", {0, 9});
  EXPECT_EQ(bow.Get<Bow>()->BulletsLeft(), 8);
  PropBase::ActiveProp();
  RunSeconds(0.6f);
  // The switch alone must not cost an arrow: after 0.6 s the count is still full, and it may fall
  // only after Push.
  EXPECT_EQ(bow.Get<Bow>()->BulletsLeft(), 8);
  Push(0);
  RunUntil([&] { return bow.Get<Bow>()->BulletsLeft() == 0; }, 4.5f);
  // Leaves time for a refill to show, since the bow has to stay at 0.
  RunSeconds(0.4f);
  EXPECT_EQ(bow.Get<Bow>()->BulletsLeft(), 0);
  EXPECT_FALSE(bow.Find("sampleArrow")->IsActive());
  EXPECT_FALSE(VehicleManager::CurrentBody()->sceneObject->GetAllBelow<Arrow>().empty());
}

TEST_F(Bows, ArrowBouncesOffTheGroundAndGoesBackToThePool) {
  const Ref<Node> arrow = PoolManager::SpawnAt(PoolManager::TemplateName::BowBullet, {30, 4}, -90);
  arrow->Get<RigidBody>()->SetVelocity({0, -35});
  // At 35 units a second, 4 units take about 0.11 s, so by 0.25 s the arrow has bounced.
  RunSeconds(0.25f);
  EXPECT_GT(arrow->Get<RigidBody>()->Velocity().y, 0);
  RunSeconds(2);
  EXPECT_FALSE(arrow->IsActive());
}

TEST_F(Bows, OneWithNothingToShootDoesNoHarm) {
  Node& bow = Instantiate(*Templates::Load("Environment/Hazards/Bow1"), {.position = Vec3(6, 3, 0)});
  Push(0);
  RunSeconds(2);
  // Proves that the bow did try to shoot, without which the zero damage below would mean nothing.
  EXPECT_LT(bow.Get<Bow1>()->BulletsLeft(), 10);
  EXPECT_EQ(Score().dameFromProps, 0);
}

TEST_F(Beams, ShineOnlyWhileTheRiderIsInRange) {
  Node& laser = Place("laser", {15, 3});
  Push(0);
  RunSeconds(0.2f);
  EXPECT_TRUE(laser.Find("laserLine")->IsActive());
  laser.SetPosition(Vec2(22, 3));
  RunSeconds(0.2f);
  EXPECT_FALSE(laser.Find("laserLine")->IsActive());
}

TEST_F(Beams, GoOutWhenTheRiderIsGone) {
  Node& laser = Place("laser", {15, 3});
  Push(0);
  RunSeconds(0.2f);
  ASSERT_TRUE(laser.Find("laserLine")->IsActive());
  Destroy(VehicleManager::currentVechicle()->GetNode());
  RunSeconds(0.2f);
  EXPECT_FALSE(laser.Find("laserLine")->IsActive());
}

TEST_F(Beams, PulseBurnsEveryLimbOnceAndFades) {
  const Ref<Node> line = Place("pulselaser", {8, 3}).Find("laserLine");
  Push(0);
  ASSERT_TRUE(RunUntil([&] { return line->IsActive(); }, 2));
  EXPECT_TRUE(RunUntil([&] { return !line->IsActive(); }, 3));
  // 840 in all, so one limb missed or burnt twice would change the sum.
  EXPECT_EQ(Score().dameFromProps, 14 * 60);
}

TEST_F(Beams, LabTurretHangsFromACeiling) {
  Node& hanging = Place("labturret", {0, 199.9f});
  Node& standing = Place("labturret", {0, 100});
  RunFrames(4);
  // A half turn may be reported as 180 or as -180.
  EXPECT_EQ(std::abs(hanging.Find("TotalAxis")->LocalRotation()), 180);
  EXPECT_EQ(standing.Find("TotalAxis")->LocalRotation(), 0);
}

TEST_F(Beams, CoilsThatStrikeTogetherShockOnce) {
  for (int i = 0; i < 8; ++i) Place("tesla", {8, 3});
  Push(0);
  ASSERT_TRUE(RunUntil([] { return Score().dameFromProps > 0; }, 3));
  // Gives the other seven coils time to strike too, so that a second shock would show in the
  // score.
  RunSeconds(0.15f);
  EXPECT_EQ(Score().dameFromProps, 29);
}

}  // namespace
}  // namespace kerflop
