#include <fmt/format.h>

#include "game/hazards/creatures/monster_box.h"
#include "platform/physics/grip_joint.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

class Creatures : public HazardTest {
 protected:
  static bool IsRiderHeld() {
    constexpr std::size_t kOwnJoints = 13;
    return VehicleManager::CurrentBody()->sceneObject->GetAllBelow<Joint>().size() > kOwnJoints;
  }
};

TEST_F(Creatures, TheGrabberDragsTheRiderHomeLetsGoAndRestsThreeSeconds) {
  const Node& grabber = Place("grabber", {12, 3});
  const Node& head = *grabber.Find("head");
  Push(0);
  ASSERT_TRUE(RunUntil(IsRiderHeld, 2));
  ASSERT_TRUE(RunUntil([] { return !IsRiderHeld(); }, 3));
  EXPECT_LT(Distance(Limb("vertebra_2").GetNode().Position(), grabber.Position()), 4);

  for (const auto& [name, limb] : VehicleManager::CurrentBody()->parts) limb->rb2->SetVelocity({});
  const float letGo = Time::Now();
  const Vec2 home = head.Position();
  ASSERT_TRUE(RunUntil([&] { return head.Position() != home; }));
  EXPECT_NEAR(Time::Now() - letGo, 3, 0.05f);
}

// Its jaw comes home along the floor here, and used to catch limbs where they were drawn rather than where they were.
TEST_F(Creatures, TheGrabberDragsTheRiderAlongTheGroundWithoutTearingHim) {
  Place("grabber", {12, 0}, 90);
  Push(0);
  bool held = false;
  float widest = 0;
  for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
    RunFrames();
    held |= IsRiderHeld();
    for (const auto& [name, limb] : VehicleManager::CurrentBody()->parts) {
      const auto hinge = limb->Get<HingeJoint>();
      if (hinge && hinge->ConnectedBody() && hinge->ConnectedBody()->Get<BodyPart>()) {
        widest = std::max(widest, hinge->Gap());
      }
    }
  }
  EXPECT_TRUE(held);
  EXPECT_LT(widest, 0.4f);
}

// A slow jaw, set low, keeps the rider in its reach for seconds and drags him into the floor, which holds his limbs
// back. It holds each limb with one grip all that while, and no grip pulls past its limit, so a limb held against the
// floor stays on him. With a grip more each time that the jaw found a limb again, a limb came to be held by 38, and his
// joints opened by up to 0.27; with grips that pulled ten times their limit, by up to 0.21.
TEST_F(Creatures, TheGrabberHoldsEachLimbWithOneGripAndDragsTheRiderIntoTheFloorWhole) {
  WriteContent("Environment/Props/slowgrabber.yaml", "{extends: Environment/Props/grabber, BoxyBoo: {speed: 3}}");
  struct Case {
    Vec2 offset;
    float rotation;
  };
  for (const auto& [offset, rotation] : {Case{{-6, -1}, 0}, Case{{-3, -3}, 60}}) {
    Relaunch();
    Prepare("flat", "dummy");
    Place("slowgrabber", offset, rotation);
    Push(0);
    std::size_t mostGrips = 0;
    int framesHeld = 0;
    float widest = 0;
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
      RunFrames();
      bool held = false;
      for (const auto& [name, limb] : VehicleManager::CurrentBody()->parts) {
        const std::size_t grips = limb->GetNode().GetAll<GripJoint>().size();
        mostGrips = std::max(mostGrips, grips);
        held |= grips > 0;
        const auto hinge = limb->Get<HingeJoint>();
        if (hinge && hinge->ConnectedBody() && hinge->ConnectedBody()->Get<BodyPart>()) {
          widest = std::max(widest, hinge->Gap());
        }
      }
      framesHeld += held ? 1 : 0;
    }
    const std::string placed = fmt::format("placed at ({}, {}), turned {}", offset.x, offset.y, rotation);
    EXPECT_GT(framesHeld, 2 * kFramesPerSecond) << placed;
    EXPECT_EQ(mostGrips, 1u) << placed;
    EXPECT_LT(widest, 0.1f) << placed;
  }
}

TEST_F(Creatures, NoneStirsWhileTheRiderIsOutOfReach) {
  const Ref<Node> head = Place("grabber", {-21, 2}).Find("head");
  ASSERT_TRUE(head);
  const Node* const waiting[] = {head.Get(), &Place("charger", {17, 8}), &Place("walkingbomb", {27, 1.7f})};
  std::vector<float> places;
  for (const Node* node : waiting) places.push_back(node->Position().x);
  Push(0);
  RunSeconds(0.4f);
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(waiting[i]->Position().x, places[i], 0.01f) << i;
}

TEST_F(Creatures, TheWalkingBombDamagesOneLimbAndIsGone) {
  const Node& bomb = Place("walkingbomb", {-10, 1.7f});
  Push(0);
  ASSERT_TRUE(RunUntil([&] { return !bomb.IsActive(); }, 4));
  EXPECT_EQ(Score().dameFromProps, 50);
}

TEST_F(Creatures, TheWalkingBombStopsAtAnEdge) {
  Spawn("{layer: StaticEnvAsset, tag: Wall, position: [13, 6], BoxCollider: {size: [10, 1]}}");
  const Node& bomb = Place("walkingbomb", {16, 8.3f});
  Push(0);
  RunSeconds(3);
  EXPECT_NEAR(bomb.Position().x, 8.7f, 1);
  EXPECT_GT(bomb.Position().y, 7);
}

TEST_F(Creatures, TheMonsterBoxBitesOnlyOnceItsOwnSwitchIsOn) {
  const Node& box = Instantiate(*Templates::Load("Environment/Hazards/MonsterBox"), {.position = Vec3(5, 1.5f, 0)});
  const auto isBitten = [&] { return VehicleManager::currentVechicle()->GetNode().IsAtOrBelow(box); };
  PropBase::ActiveProp();
  EXPECT_FALSE(RunUntil(isBitten, 5));
  MonsterBox::isActive() = true;
  EXPECT_TRUE(RunUntil(isBitten, 20));
  EXPECT_TRUE(IsRiderHeld());
}

}  // namespace
}  // namespace kerflop
