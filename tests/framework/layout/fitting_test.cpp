/*
 * Checks components that fit things to the screen or to each other: safe-area insets, sprite
 * stretching, remembered scroll positions and hooks that copy a pose. Scenes are written inline,
 * and frames are run so that awake, start and per-frame work happen at known moments. Several
 * results depend on that timing, so the number of frames between two checks is part of the test.
 */
#include "platform/core/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/scroll_view.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

using Fitting = GameTest;

TEST_F(Fitting, TheChosenEdgesFollowTheSafeArea) {
  // The options take effect through Relaunch, so they must be set before it.
  options.phone = true;
  options.width = 2000;
  options.height = 900;
  Relaunch();
  const Node& canvas = Spawn(R"(
Canvas: {}
CanvasScaler: {mode: expand}
children:
  - {name: all, RectTransform: {}, SafeAreaSetter: {top: true, bottom: true, left: true, right: true}}
  - {name: none, RectTransform: {}, SafeAreaSetter: {}})");

  const Rect safe = canvas.Find("all")->Get<RectTransform>()->WorldRect();
  // Guards the test itself: if the safe area equalled the screen, the inset checks would pass
  // without any fitting.
  ASSERT_NE(Screen::SafeArea().Size(), Screen::Size());
  EXPECT_THAT(safe.min, IsNear(Screen::SafeArea().min, 0.01f));
  EXPECT_THAT(safe.max, IsNear(Screen::SafeArea().max, 0.01f));
  EXPECT_THAT(canvas.Find("none")->Get<RectTransform>()->WorldRect().Size(), IsNear(Screen::Size(), 0.01f));
}

TEST_F(Fitting, TheSafeAreaNeedsAScaler) {
  // There is no CanvasScaler, so the rectangle keeps its size of 50 although top is set.
  const Node& canvas = Spawn("{Canvas: {}, children: [{RectTransform: {size: 50}, SafeAreaSetter: {top: true}}]}");
  EXPECT_THAT(canvas.Child(0).Get<RectTransform>()->Size(), IsNear({50, 50}));
}

TEST_F(Fitting, ASpriteIsStretchedOverTheViewLessItsPadding) {
  Screen::Resize(1000, 500);
  Spawn("Camera: {orthographicSize: 5}");
  WriteContent("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="500"/>)");
  const std::string tenPercent = "percentage: true, widthPadding: 10, heightPadding: 10";
  // An orthographic size of 5 on a 1000 by 500 screen shows 20 by 10 units, and the square sprite
  // measures 5. Ten percent off each side leaves 16 by 8, hence 3.2 by 1.6; keeping the aspect
  // takes the smaller scale, or the larger with FILL. Padding of 250 and 125 pixels a side leaves
  // 10 by 5 units, hence 2 by 1. The initial scale of 3 must not matter.
  for (const auto& [stretcher, scale] : std::vector<std::pair<std::string, Vec2>>{
           {tenPercent, {3.2f, 1.6f}},
           {tenPercent + ", preserveAspect: true", {1.6f, 1.6f}},
           {tenPercent + ", preserveAspect: true, preserveAspectMode: FILL", {3.2f, 3.2f}},
           {"widthPadding: 250, heightPadding: 125", {2, 1}},
       }) {
    const Node& node = Spawn("{scale: 3, SpriteRenderer: {sprite: square}, SpriteStretcher: {" + stretcher + "}}");
    RunFrames();
    EXPECT_THAT(node.LocalScale(), IsNear(scale)) << stretcher;
  }
}

TEST_F(Fitting, AListKeepsItsPlaceAcrossScenesButNotAcrossLaunches) {
  WriteContent("Scenes/List.yaml", R"(
children:
  - Canvas: {}
    children:
      - name: list
        RectTransform: {size: 200}
        ScrollView: {}
        ScrollingPositionCacher: {}
        children: [{RectTransform: {anchor: top, size: [200, 1000]}}])");
  const auto open = [this]() -> ScrollView& {
    Scenes::Load("List");
    RunFrames();
    return *Scenes::Find("list")->Get<ScrollView>();
  };
  open().SetVerticalNormalizedPosition(0.3f);
  Scenes::Load("List");  // This one goes before it has started.
  // The list that was replaced before starting must not have overwritten the remembered 0.3 with
  // its own untouched position.
  EXPECT_NEAR(open().VerticalNormalizedPosition(), 0.3f, 1e-3);
  Relaunch();
  // 1 is the top of the list, where it opens when nothing is remembered.
  EXPECT_EQ(open().VerticalNormalizedPosition(), 1);
}

TEST_F(Fitting, HooksCopyThePoseUntilTheirTargetIsGone) {
  const Node& root = Spawn(R"(
children:
  - {name: leader, position: [1, 2], rotation: 30, scale: [2, 4]}
  - name: follower
    PositionHook: {target: leader, delta: [10, 0], updateEveryFrame: true}
    RotationHook: {target: leader, delta: [0, 0, 15], updateAtStart: true}
    ScaleHook: {target: leader, ratio: 0.5, updateAtAwake: true})");
  const Node& follower = root.Child(1);
  // Checked before any frame: the scale is copied on awake, half of (2, 4), while the rotation
  // waits for start.
  EXPECT_THAT(follower.LocalScale(), IsNear({1, 2}));
  EXPECT_EQ(follower.Rotation(), 0);
  RunFrames();

  root.Child(0).SetPose({3, 4}, 90);
  RunFrames();
  Destroy(root.Child(0));
  // The position was followed to (3, 4) plus (10, 0) and stays there once the leader is gone. The
  // rotation was copied once at start, 30 + 15 = 45, so the later turn to 90 leaves no trace.
  RunFrames(2);
  EXPECT_THAT(follower.Position(), IsNear({13, 4}));
  EXPECT_FLOAT_EQ(follower.Rotation(), 45);
}

TEST_F(Fitting, AHookCopiesOnceAtTheChosenFrame) {
  const Node& root =
      Spawn("children: [{name: leader}, {PositionHook: {target: leader, updateAtIthFrameAfterStart: 2}}]");
  // The leader's x equals the number of the frame, so the copied position tells in which frame the
  // hook acted: the second, with the third ignored.
  for (const float frame : {1.f, 2.f, 3.f}) {
    root.Child(0).SetPosition({frame, 0});
    RunFrames();
  }
  EXPECT_THAT(root.Child(1).Position(), IsNear({2, 0}));
}

}  // namespace
}  // namespace kerflop
