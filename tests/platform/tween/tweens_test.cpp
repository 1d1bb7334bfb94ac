/*
 * Runs tweens on scene nodes, images and widgets through simulated frames and compares values
 * partway and at the end. The tests cover start values, easing, loops, turns, clocks and shakes,
 * and also what happens when callbacks destroy targets, kill tweens or throw.
 */
#include "platform/tween/tweens.h"

#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

constexpr float kClose = 1e-3f;

class Tweening : public EngineTest {};

TEST_F(Tweening, StartsFromWhereTheTargetIsOnceTheDelayIsOver) {
  Node& node = Node::Create("node");
  int completions = 0;
  // Counts only if the node is no longer tweening when the callback runs, so the 1 expected below
  // checks that order too.
  Tweens::MoveX(node, 20, 1).After(1).OnComplete([&] { completions += !Tweens::IsTweening(node); });
  RunSeconds(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(node));
  // Moved during the delay, so the tween has to start from 10 instead of 0 and leave y and z
  // alone.
  node.SetPosition3({10, 3, 7});

  RunSeconds(1);
  // Half a second into the move the default easing has covered three quarters of the way: 10 + 10
  // * 0.75 = 17.5.
  EXPECT_NEAR(node.Position().x, 17.5f, kClose);
  RunSeconds(0.5f);
  EXPECT_EQ(node.Position3(), Vec3(20, 3, 7));
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, LoopsRestartReverseOrAddUp) {
  struct Case {
    Loop loop;
    float midway;
    float end;
  };
  // At 1.2 seconds the second loop is 0.2 in, and InQuad squares that to 0.04. Restart shows 0.04,
  // Incremental adds the finished loop for 1.04, and Yoyo runs backwards from 0.8 squared, 0.64.
  for (const Case& expected : {Case{Loop::Restart, 0.04f, 1}, {Loop::Yoyo, 0.64f, 0}, {Loop::Incremental, 1.04f, 4}}) {
    Node& node = Node::Create("node");
    Tweens::MoveLocalY(node, 1, 1).Eased(Ease::InQuad).Looped(expected.loop, 4);
    RunSeconds(1.2f);
    EXPECT_NEAR(node.Position().y, expected.midway, kClose);
    RunSeconds(3);
    EXPECT_EQ(node.Position().y, expected.end);
    EXPECT_FALSE(Tweens::IsTweening(node));
  }
}

TEST_F(Tweening, TurnsTheShortWayUnlessToldOtherwise) {
  Node& shortest = Node::Create("shortest");
  Node& full = Node::Create("full");
  Tweens::RotateLocal(shortest, 270, 1).Eased(Ease::Linear);
  Tweens::RotateLocal(full, 270, 1, Turn::Full).Eased(Ease::Linear);
  RunSeconds(0.5f);
  // The short way to 270 is -90, so half of it is -45; the full turn is at 135.
  EXPECT_NEAR(DeltaAngle(0, shortest.Rotation()), -45, 0.01f);
  EXPECT_NEAR(DeltaAngle(0, full.Rotation()), 135, 0.01f);
}

TEST_F(Tweening, KeepsAGivenSpeedAndFollowsTheRightClock) {
  Node& node = Node::Create("node");
  auto& image = Node::Create("image").Add<Image>();
  Time::SetScale(0.5f);
  Tweens::Move(node, {30, 40}, AtSpeed(10)).Eased(Ease::Linear);
  Tweens::Fade(image, 0, 2).Eased(Ease::Linear).InRealTime();
  RunSeconds(1);
  // At half scale one second is 0.5 of game time, so a speed of 10 covers 5 of the 50 units, which
  // is (3, 4). The fade ignores the scale and is half done.
  EXPECT_NEAR(Distance(node.Position(), {3, 4}), 0, kClose);
  EXPECT_NEAR(image.color.a, 0.5f, kClose);
  EXPECT_EQ(image.color.r, 1);
}

TEST_F(Tweening, SlidesAWidgetOnEachAxisIndependently) {
  auto& rect = Node::Create("widget").Add<RectTransform>();
  Tweens::MoveAnchoredX(rect, 180, 0.1f);
  Tweens::MoveAnchoredY(rect, -40, 0.3f);
  RunSeconds(0.3f);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(180, -40));
}

TEST_F(Tweening, OutlastsDeactivationButNotDestruction) {
  Node& hidden = Node::Create("hidden");
  Node& doomed = Node::Create("doomed");
  Node& owner = Node::Create("owner");
  hidden.SetActive(false);
  // With no duration these tweens finish in the same update, so the two nodes are doomed while
  // their own callbacks are still to come.
  Tweens::Scale(hidden, 2, 0).OnComplete([&] { Destroy(doomed), Destroy(owner); });
  Tweens::Scale(doomed, 2, 0).OnComplete([] { ADD_FAILURE() << "its target is doomed"; });
  Tweens::MoveX(hidden, 5, 0).OnComplete(owner, [] { ADD_FAILURE() << "its owner is doomed"; });
  RunFrames(2);
  EXPECT_EQ(hidden.LocalScale(), Vec2(2));
  EXPECT_EQ(hidden.Position().x, 5);
}

TEST_F(Tweening, CallbacksMayKillStartAndThrow) {
  Node& node = Node::Create("node");
  // The update has already put x at 1 when it kills the node's tweens. That also stops the move
  // along y, which therefore stays at 0.
  Tweens::MoveX(node, 1, 0).OnUpdate([&] { Tweens::Kill(node); }).OnComplete([] { ADD_FAILURE() << "killed"; });
  Tweens::MoveY(node, 1, 1);
  Tweens::DelayedCall(0, [&] {
    // Starting many tweens from a callback checks that the running update copes with additions.
    for (int i = 0; i < 100; ++i) Tweens::ScaleX(node, 3, 0);
    throw std::runtime_error("oops");
  });
  RunFrames(2);
  ExpectFault("oops");
  EXPECT_EQ(node.Position(), Vec2(1, 0));
  EXPECT_EQ(node.LocalScale(), Vec2(3, 1));
}

TEST_F(Tweening, PunchesAndShakesStayInBoundsAndComeBackToRest) {
  Node& node = Node::Create("node");
  node.SetPose({5, 5}, 10);
  Tweens::PunchRotation(node, {.amplitude = 60, .swings = 6}, 1);
  Tweens::ShakePosition(node, {.strength = {20, 15}, .jolts = 35, .snap = true}, 1);
  Rect offsets;
  Rect angles;
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    RunFrames();
    // Snapping keeps the shaken position on whole numbers.
    EXPECT_EQ(node.Position(), glm::round(node.Position()));
    offsets = offsets.Including(node.Position() - 5.0f);
    angles = angles.Including({DeltaAngle(10, node.Rotation()), 0});
  }
  EXPECT_GT(offsets.Size().x, 10);
  // The strength holds in both directions, so the box is twice as large, 40 by 30 round the rest
  // position.
  EXPECT_TRUE(Rect::Around({}, {40, 30}).Contains(glm::max(offsets.max, -offsets.min)));
  // The swing fades evenly: its first peak, a twelfth of the way in, is 60 * 11/12 = 55, and the
  // opposite one at a quarter is 60 * 3/4 = 45.
  EXPECT_NEAR(angles.max.x, 55, 1);
  EXPECT_NEAR(angles.min.x, -45, 1);
  EXPECT_EQ(node.Position(), Vec2(5));
  EXPECT_NEAR(node.Rotation(), 10, kClose);
}

}  // namespace
}  // namespace kerflop
