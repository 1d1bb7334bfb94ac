/*
 * Checks the stateless helpers for angles, colours, random text, canvas sizes, node searches,
 * rectangles and rendered bounds, along with the singleton base. Most tests spawn a small tree
 * from inline text, call one helper and compare positions or sizes. Expected values are exact
 * enough to pin conventions, such as the range of an angle or the order of a search, that callers
 * could come to depend on.
 */
#include "framework/core/bound_size_extension.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/supporter.h"
#include "framework/core/transform_utility.h"
#include "framework/core/ubehavior.h"
#include "framework/core/ui_rect_utility.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

using Helpers = GameTest;

TEST_F(Helpers, ZRotateTurnsTheUpAxisAlongADirection) {
  // Angles are not reduced to a single turn: (-1, 1) gives 405, the same heading as 45. A change
  // that normalises them fails here although the sprite would look the same.
  const std::pair<Vec2, float> cases[] = {{{1, 0}, 270}, {{-1, 0}, 90}, {{0, 2}, 360}, {{0, -1}, 180}, {{-1, 1}, 405}};
  for (const auto& [direction, angle] : cases) EXPECT_NEAR(Supporter::ZRotate(direction), angle, 1e-3f);
  // A zero vector has no direction, so the second argument is returned.
  EXPECT_EQ(Supporter::ZRotate(Vec2(), 12), 12);
}

TEST_F(Helpers, ColoursSurviveAsTextAndGarbageGivesTheFallback) {
  const Color orange{1, 0.5f, 0, 1};
  EXPECT_EQ(Supporter::ColorToString(orange), "1 0.5 0 1");
  // Exponents and plus signs are accepted, but the separators must be exactly one space: a doubled
  // or trailing one gives the fallback, as does a decimal comma.
  EXPECT_EQ(Supporter::StringToColor("1 5e-1 +0 1", kBlack), orange);
  for (const char* text : {"", "1 0.5 0", "1  0.5 0 1", "1 0,5 0 1", "1 0.5 0 1 "}) {
    EXPECT_EQ(Supporter::StringToColor(text, kBlack), kBlack) << text;
  }
}

TEST_F(Helpers, RandomTextsUseOnlyTheClassesAskedFor) {
  EXPECT_THAT(Supporter::RandomString(40, false, false, true, false, true), testing::MatchesRegex("[0-9_]{40}"));
  // With no character class chosen there is nothing to draw from, so the length of 5 is not
  // honoured.
  EXPECT_EQ(Supporter::RandomString(5, false, false, false, false, false), "");
}

TEST_F(Helpers, TheCanvasSizeBlendsWidthAndHeight) {
  EXPECT_THAT(Supporter::GetCanvasReferencedSize(640, 720, 0), IsNear({640, 360}, 0.01f));
  EXPECT_THAT(Supporter::GetCanvasReferencedSize(640, 720, 1), IsNear({1280, 720}, 0.01f));
  // The blend is a geometric mean. On a 1280 by 720 view the width scale is 1280 / 320 = 4 and the
  // height scale 720 / 720 = 1, so half way gives 2 and a canvas of 640 by 360. An arithmetic mean
  // of 2.5 would give 512 by 288.
  EXPECT_THAT(Supporter::GetCanvasReferencedSize(320, 720, 0.5f), IsNear({640, 360}, 0.01f));
}

TEST_F(Helpers, SearchesGoLevelByLevelFromTheRootItself) {
  // Names repeat at several depths to tell the search orders apart. The shallow a is listed after
  // the deep one, so a depth-first search would return the wrong tag, and the hidden a sits under
  // an inactive node, which passing false leaves out.
  Node& root = Spawn(R"(
    name: root
    children:
      - {name: first, active: false, children: [{name: a, tag: hidden}, {name: root}]}
      - {name: second, children: [{name: deep, children: [{name: a, tag: deep}]}, {name: a, tag: shallow}]}
  )");
  EXPECT_EQ(FindChild(root, "root").Get(), &root);
  EXPECT_EQ(FindChild(root, "a")->tag, "hidden");
  EXPECT_EQ(TransformUtility::FindFirstChildWithName(root, "a", false)->tag, "shallow");
  EXPECT_EQ(TransformUtility::FindChildrenWithName(root, "a").back()->tag, "deep");
  EXPECT_FALSE(FindChild(root, "A"));
  EXPECT_FALSE(TransformUtility::FindFirstChildWithTag(root, "hidden", false));
  EXPECT_EQ(&TransformUtility::GetLowestAncestor(*FindChild(root, "deep")), &root);
}

TEST_F(Helpers, CentringMovesTheParentAndNotItsChildren) {
  // Turned by 90 degrees, the children stand at (0, 2) and (-2, 4) in the world, whose middle is
  // (-1, 3). The parent moves there while the first child stays at (0, 2).
  Node& node = Spawn("{rotation: 90, children: [{position: [2, 0]}, {position: [4, 2]}]}");
  TransformUtility::CentreTransform(node);
  EXPECT_THAT(node.Position(), IsNear({-1, 3}));
  EXPECT_THAT(node.Child(0).Position(), IsNear({0, 2}));
}

TEST_F(Helpers, RectangleEdgesAreInsetsAndNanChangesNothing) {
  const Node& parent = Spawn("{RectTransform: {size: 200}, children: [{RectTransform: {anchor: fill}}]}");
  RectTransform& rect = *parent.Child(0).Get<RectTransform>();
  // An inset of 10 from the top becomes -10 in the upper offset, and the height shrinks from 200
  // to 190.
  UIRectUtility::SetTop(rect, 10);
  UIRectUtility::SetWidth(rect, NAN);
  EXPECT_THAT(rect.OffsetMax(), IsNear({0, -10}));
  EXPECT_THAT(rect.Size(), IsNear({200, 190}));
}

TEST_F(Helpers, CopyingNothingMakesNothing) {
  const auto original = Spawn("SpriteRenderer: {sprite: 'Art/particles#dot', size: [2, 3]}").Get<SpriteRenderer>();
  Ref<SpriteRenderer> copy;
  EXPECT_TRUE(SceneObjectExtension::TryInstantiate(&copy, original, Vec3(1, 2, 0), 90.0f));
  // The copy is turned by 90 degrees, so its 2 by 3 sprite spans 3 by 2 in world axes.
  EXPECT_THAT(Vec2(BoundSizeExtension::GetRenderedWorldBoundSize(copy)), IsNear({3, 2}));
  EXPECT_FALSE(SceneObjectExtension::TryInstantiate(&copy, Ref<SpriteRenderer>()));
  // The failed copy has also cleared the reference, and an absent renderer measures zero.
  EXPECT_EQ(BoundSizeExtension::GetRenderedWorldBoundSize(copy), Vec3());
}

struct Mayor : UBehavior<Mayor> {};

TEST_F(Helpers, TheSingletonCreatedLastIsTheInstance) {
  Node::Create("old").Add<Mayor>();
  auto& newer = Node::Create("new").Add<Mayor>();
  EXPECT_EQ(Mayor::instance().Get(), &newer);
}

}  // namespace
}  // namespace kerflop
