#include "game/character/ragdoll/body_part.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class RagdollContent : public GameTest {
 protected:
  static std::vector<Ref<BodyPart>> NewLimbs() {
    return Instantiate(*Templates::Load("Characters/Ragdoll")).GetAllBelow<BodyPart>();
  }

  /// How many of the sprite's solid pixels a stain at that point changes.
  static int StainedPixels(BodyPart& limb, Vec2 point) {
    const Texture& texture = *limb.normalSR->sprite->GetTexture();
    std::vector<std::pair<glm::ivec2, Color32>> solid;
    for (int y = 0; y < texture.Height(); ++y) {
      for (int x = 0; x < texture.Width(); ++x) {
        if (texture.GetPixel(x, y).a > 128) solid.push_back({{x, y}, texture.GetPixel(x, y)});
      }
    }
    limb.ChangerNormalSpriteColor(point, Color{0, 1, 0, 1}, 1, 1);
    return static_cast<int>(std::ranges::count_if(
        solid, [&](const auto& pixel) { return texture.GetPixel(pixel.first.x, pixel.first.y) != pixel.second; }));
  }
};

// The brushes take a local unit for the whole sprite, so a sprite cell that is too large throws their marks wide.
TEST_F(RagdollContent, TheSmallestMarkLandsOnTheLimbFromEverySide) {
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    const auto limbs = NewLimbs();
    ASSERT_EQ(limbs.size(), 14u);
    for (const auto& limb : limbs) {
      const Vec2 hit = limb->Get<Collider>()->ClosestPoint(limb->GetNode().Position() + side * 10.0f);
      EXPECT_GT(StainedPixels(*limb, hit), 0) << limb->GetNode().name << " from " << side.x << ", " << side.y;
    }
  }
}

// A limb posed beyond its limits would snap back at the push.
TEST_F(RagdollContent, EveryPoseOnFootIsWithinTheJointLimits) {
  const auto hinges = Templates::Load("Characters/Vehicles/onfoot")->GetAllBelow<HingeJoint>(Inactive::Include);
  ASSERT_EQ(hinges.size(), 4u * 13);
  for (const auto& hinge : hinges) {
    if (!hinge->useLimits) continue;
    const float angle = -DeltaAngle(0, hinge->GetNode().LocalRotation());
    EXPECT_GE(angle, hinge->lowerAngle) << hinge->GetNode().name;
    EXPECT_LE(angle, hinge->upperAngle) << hinge->GetNode().name;
  }
}

}  // namespace
}  // namespace kerflop
