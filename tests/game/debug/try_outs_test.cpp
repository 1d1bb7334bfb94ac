/*
 * Tries the debugging helpers one at a time: each test spawns a component from YAML, feeds it
 * clicks or time and reads what it changed. Clicks are given in world units and pass through the
 * main camera into the input queue, so a camera must exist before the first one. SetUp spawns it,
 * and a test that relaunches the game and then clicks spawns its own.
 */
#include "framework/core/contemplator.h"
#include "game/debug/find_object.h"
#include "game/debug/part_list.h"
#include "game/debug/test_skin.h"
#include "game/environment/themes/theme_manager.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

class TryOuts : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Spawn("{position: [0, 0, -10], Camera: }");
  }

  void Click(Vec2 point, MouseButton button = MouseButton::Primary) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(point);
    InputQueue::MouseDown(button, pixel);
    // Press and release are kept frames apart, so that a component polling once a frame sees both.
    RunFrames(3);
    InputQueue::MouseUp(button, pixel);
    RunFrames(3);
  }
};

TEST_F(TryOuts, GravityWaitsForATapAndThenPullsTowardsThePointer) {
  Spawn("{position: [2, 1], GravityChanger: {character: .}}");
  RunFrames(2);
  EXPECT_EQ(Physics::Gravity(), Vec2(0));
  Click({6, 1});
  // The pull has a fixed strength of 19.62 whatever the distance. The pointer is 4 units to the
  // right of the character, so all of it goes into x.
  EXPECT_THAT(Physics::Gravity(), IsNear({19.62f, 0}));

  Physics::SetGravity({0, 0});
  // A later tap changes nothing: gravity set to zero from outside stays zero.
  Click({6, 1});
  EXPECT_EQ(Physics::Gravity(), Vec2(0));
}

TEST_F(TryOuts, ColoursStepAtOnceAndThenEveryThreeSeconds) {
  ThemeManager::SetColor1Index(5);
  Spawn("TestColor:");
  RunSeconds(2.9f);
  // The first step, from 5 to 6, comes at once, and the next is not due before three seconds. It
  // then wraps from the last colour, 6, to 0, and colour 2 moves on to 1.
  EXPECT_EQ(ThemeManager::GetColor1Index(), 6);
  EXPECT_EQ(ThemeManager::GetColor2Index(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(ThemeManager::GetColor1Index(), 0);
  EXPECT_EQ(ThemeManager::GetColor2Index(), 1);
}

TEST_F(TryOuts, TheSkinCounterWrapsAndSurvivesAnEmptyCatalogue) {
  WriteContent("Configs/Character.BodyModule.SkinList.json", R"({"infos": [{"ID": "a"}, {"ID": "b"}]})");
  Relaunch();
  // Click needs a main camera again after the relaunch.
  Spawn("{position: [0, 0, -10], Camera: }");
  const auto counter = Spawn("TestSkin:").Get<TestSkin>();
  Click({0, 0});
  EXPECT_EQ(counter->index, 1);
  Click({0, 0}, MouseButton::Secondary);
  EXPECT_EQ(counter->index, 0);

  WriteContent("Configs/Character.BodyModule.SkinList.json", R"({"infos": []})");
  Relaunch();
  const auto idle = Spawn("TestSkin: {index: 4}").Get<TestSkin>();
  RunFrames();
  // With no skins there is no count to wrap around, so the index has to stay as it was.
  EXPECT_EQ(idle->index, 4);
}

TEST_F(TryOuts, AClickPunchesAHoleIntoACopyOfTheSprite) {
  WriteContent("Slab.svg",
               R"(<svg width="200" height="100" data-pivot="50 50"><rect width="200" height="100"/></svg>)");
  const Node& slab = Spawn("{position: [1, 1], SpriteRenderer: {sprite: Slab}, Backkk: {radius: 10}}");
  // The click is one unit right of the pivot at pixel 50, and at 100 pixels a unit that is pixel
  // 150. With a radius of 10, pixel 154 is inside the hole and pixel 163 outside.
  Click({2, 1});
  const Texture& shown = *slab.Get<SpriteRenderer>()->sprite->GetTexture();
  EXPECT_EQ(shown.GetPixel(150, 50).a, 0);
  EXPECT_EQ(shown.GetPixel(154, 50).a, 0);
  EXPECT_EQ(shown.GetPixel(163, 50).a, 255);
  // The loaded sprite is shared, so the hole may only be in the copy.
  EXPECT_EQ(Sprite::Load("Slab")->GetTexture()->GetPixel(150, 50).a, 255);
}

TEST_F(TryOuts, AClickKicksOneLimbAndTheCameraFollows) {
  const Node& doll = Spawn(R"(
    components: {testRagdool: {fc: 500, target: a}}
    children:
      - {name: a, position: [5, 0], RigidBody: {gravityScale: 0}}
      - {name: b, RigidBody: {gravityScale: 0}}
  )");
  Click({0, 0});
  const auto rise = [&](int limb) { return doll.Child(limb).Get<RigidBody>()->Velocity().y; };
  // Which limb is kicked is left to chance, so the speeds are compared in no order: one limb rises
  // at 10 and the other rests.
  EXPECT_THAT((std::array{rise(0), rise(1)}), testing::UnorderedElementsAre(0, testing::FloatNear(10, 0.01f)));
  // The camera takes x and y from the target but keeps its depth of -10.
  EXPECT_EQ(Camera::Main()->GetNode().Position3(), Vec3(doll.Child(0).Position(), -10));
}

TEST_F(TryOuts, JointsAreListedByKind) {
  const auto finder = Spawn(R"(
    FindObject:
    children: [{RigidBody: , HingeJoint: , children: [{RigidBody: , HingeJoint: , FixedJoint: }]}]
  )")
                          .Get<FindObject>();
  // One of the two hinges sits a level deeper, so the search has to cover the whole subtree.
  EXPECT_EQ(finder->HJ.size(), 2);
  EXPECT_EQ(finder->FJ.size(), 1);
}

TEST_F(TryOuts, ThePartListFallsBackOnAHundred) {
  Contemplator::switches().debug = true;
  EXPECT_EQ(PartList::GetDamagePerForceUnit("head"), 150);
  EXPECT_EQ(PartList::GetDamagePerForceUnit("tail"), 100);
  EXPECT_EQ(CountLogged("tail key can't be found. Using default values."), 1);

  // A blank file leaves the list uninitialised, so even "head", which had 150, gets the default of
  // 100.
  WriteContent("Configs/Character.BodyModule.json", " ");
  Relaunch();
  // The switch is set again because the relaunch starts the game afresh.
  Contemplator::switches().debug = true;
  EXPECT_EQ(PartList::GetDamagePerForceUnit("head"), 100);
  EXPECT_EQ(CountLogged("PartList hasn't been initialized. Using default values."), 1);
}

}  // namespace
}  // namespace kerflop
