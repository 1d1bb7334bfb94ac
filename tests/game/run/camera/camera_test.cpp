#include "game/run/camera/kerflopping_camera.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

class RunCamera : public CartTest {
 protected:
  void SetUp() override {
    CartTest::SetUp();
    Spawn("QuilloCameraZoom:");
    Prepare("flat", "testcart");
    RunSeconds(1);
  }

  static KerfloppingCamera& Follower() { return *KerfloppingCamera::instance(); }
  static Vec2 View() { return Camera::Main()->GetNode().Position(); }
  static float& Size() { return Camera::Main()->orthographicSize; }
  static Vec2 AboveTheRider() { return Center().GetNode().Position() + kUp * (Size() / 5); }
};

class RunCameraOnAPhone : public RunCamera {
 protected:
  RunCameraOnAPhone() { options.phone = true; }
};

TEST_F(RunCamera, GlidesToALittleAboveTheRiderWithoutOvershooting) {
  const Vec2 start = View();
  EXPECT_THAT(start, IsNear(AboveTheRider()));
  Cart().GetNode().SetPosition(Cart().GetNode().Position() + Vec2(10, 0));
  RunSeconds(0.1f);
  EXPECT_NEAR(View().x - start.x, 5.94f, 0.05f);  // 1 - 3 / e^2 of the way.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    RunFrames();
    ASSERT_LE(View().x, start.x + 10);
  }
  EXPECT_THAT(View(), IsNear(AboveTheRider()));
  EXPECT_EQ(Camera::Main()->GetNode().Position3().z, -10);
}

TEST_F(RunCamera, KeepsASteadyPaceBehindASteadyRider) {
  Coast({30, 0});
  RunSeconds(1.5f);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = View().x;
    RunFrames();
    EXPECT_NEAR((View().x - before) * kFramesPerSecond, Center().Velocity().x, 1);
  }
}

TEST_F(RunCamera, IsHeldUntilReleasedAndThenEasesBackToItsOwnSize) {
  const float ownSize = Size();
  Follower().HoldCamera({20, 30}, ownSize + 5);
  RunFrames();
  EXPECT_FLOAT_EQ(Size(), ownSize + 0.5f);
  RunSeconds(1.5f);
  EXPECT_THAT(View(), IsNear({20, 30}));
  EXPECT_EQ(Size(), ownSize + 5);

  Follower().ReleaseCamera();
  RunSeconds(2);
  EXPECT_EQ(Size(), ownSize);
  EXPECT_THAT(View(), IsNear(AboveTheRider()));
}

TEST_F(RunCamera, ADragPansWithinTheMapsLimitsUntilTheNextReset) {
  const Vec2 start = View();
  Player().Drag({800, 300}, {350, 300}, 1);
  RunSeconds(1);
  EXPECT_THAT(View(), IsNear(start + Vec2(450 * 2.0f / kFramesPerSecond, 0), 0.2f));

  // The view stops where its lower edge meets the floor of the limits, which is at 0.
  for (int drag = 0; drag < 5; ++drag) Player().Drag({600, 10}, {600, 710}, 0.5f);
  EXPECT_FLOAT_EQ(View().y, Size());

  Prepare("flat", "testcart");
  RunSeconds(1.5f);
  EXPECT_THAT(View(), IsNear(start));
}

TEST_F(RunCamera, ADragDoesNotStopACameraThatIsStillCatchingUp) {
  Cart().GetNode().SetPosition(Cart().GetNode().Position() + Vec2(10, 0));
  Player().Drag({800, 300}, {700, 300}, 0.1f);
  RunSeconds(1.5f);
  EXPECT_THAT(View(), IsNear(AboveTheRider()));
}

TEST_F(RunCamera, ADragThatStartsOnTheUiMovesNothing) {
  Spawn("{Canvas: , children: [{RectTransform: {anchor: bottom-left, size: [200, 200]}, Image: , Button: }]}");
  RunFrames();
  const Vec2 start = View();
  Player().Drag({100, 100}, {900, 600}, 0.5f);
  EXPECT_THAT(View(), IsNear(start));
}

TEST_F(RunCamera, TheWheelZoomsWithinBoundsWhileThePlayerHasControl) {
  const float ownSize = Size();
  Player().Wheel(1);
  RunSeconds(1);
  EXPECT_LT(Size(), ownSize);
  Player().Wheel(100);
  EXPECT_EQ(Size(), 7);
  Player().Wheel(-100);
  EXPECT_EQ(Size(), 20);

  QuilloCameraZoom::instance()->ResetZoom();
  QuilloCameraZoom::canControlCamera() = false;
  Player().Wheel(1);
  EXPECT_EQ(Size(), ownSize);
}

class RunCameraOnAWideScreen : public RunCamera {
 protected:
  RunCameraOnAWideScreen() {
    options.width = 2520;
    options.height = 1080;
  }
};

// Zoomed out in full and dragged to a side, a wide screen shows no more of the walls beyond the limits than 16:9 does.
TEST_F(RunCameraOnAWideScreen, ZoomsOutNoWiderThanSixteenByNineAndKeepsTheViewWithinTheLimits) {
  Player().Wheel(-100);
  const Rect view = Camera::Main()->View();
  EXPECT_NEAR(view.Size().x, 2 * 20 * 16 / 9.0f, 0.01f);
  EXPECT_LT(Size(), 20);

  RunSeconds(1.5f);  // The follow camera catches up with the new size first, or it takes the drag back.
  for (int drag = 0; drag < 8; ++drag) Player().Drag({300, 500}, {2300, 500}, 0.5f);
  EXPECT_NEAR(Camera::Main()->View().min.x, -190, 0.01f);
  for (int drag = 0; drag < 8; ++drag) Player().Drag({2300, 500}, {300, 500}, 0.5f);
  EXPECT_NEAR(Camera::Main()->View().max.x, 190, 0.01f);
}

// Near a wall a wide view already reaches past the limits. A tap there (to place a prop, say) must leave it be, and a
// drag may bring it back inside but never take it further out.
TEST_F(RunCameraOnAWideScreen, ATapNearAWallLeavesTheViewWhereItIs) {
  Cart().GetNode().SetPosition(Vec2(-185, Cart().GetNode().Position().y));
  RunSeconds(2);
  const Vec2 start = View();
  ASSERT_LT(Camera::Main()->View().min.x, -190);

  Player().Tap({1800, 500});
  RunFrames();
  EXPECT_THAT(View(), IsNear(start));

  Player().Drag({1200, 500}, {1600, 500}, 0.5f);
  EXPECT_LE(View().x, start.x);
  Player().Drag({1600, 500}, {1200, 500}, 0.5f);
  EXPECT_GT(View().x, start.x);
}

// How far a view reaches past each of the map's limits: left, bottom, right, top.
std::array<float, 4> PastTheLimits(const Rect& view) {
  const Rect limits = QuilloCameraZoom::instance()->Limits();
  return {std::max(0.0f, limits.min.x - view.min.x), std::max(0.0f, limits.min.y - view.min.y),
          std::max(0.0f, view.max.x - limits.max.x), std::max(0.0f, view.max.y - limits.max.y)};
}

// Zooming out with the rider near a wall, by the wheel or by a pinch on a phone, must not spread the view over the
// plain wall beyond the limits, and the follow camera must not take it back there before the push.
class RunCameraZoomingNearAWall : public RunCamera, public testing::WithParamInterface<bool> {
 protected:
  RunCameraZoomingNearAWall() {
    options.phone = GetParam();
    options.width = 2520;
    options.height = 1080;
  }

  void ZoomBy(float size) { GetParam() ? Player().Pinch(-size / 0.005f) : Player().Wheel(-size); }
};

TEST_P(RunCameraZoomingNearAWall, WidensAwayFromTheWallAndComesBackToTheRider) {
  Cart().GetNode().SetPosition(Vec2(-185, Cart().GetNode().Position().y));
  RunSeconds(2);
  const Rect before = Camera::Main()->View();
  const float ownSize = Size();
  ASSERT_GT(PastTheLimits(before)[0], 0);  // At 21:9 the view starts out a little past the left limit already.

  ZoomBy(100);
  RunSeconds(1.5f);
  const Rect out = Camera::Main()->View();
  EXPECT_EQ(Size(), QuilloCameraZoom::MaxSize());
  for (int side = 0; side < 4; ++side) EXPECT_LE(PastTheLimits(out)[side], PastTheLimits(before)[side] + 1e-3f);
  // The rider is still in sight.
  EXPECT_TRUE(out.Expanded(1e-3f).Contains(before.min) && out.Expanded(1e-3f).Contains(before.max));

  ZoomBy(ownSize - Size());
  RunSeconds(1.5f);
  EXPECT_NEAR(Size(), ownSize, 1e-3f);
  EXPECT_THAT(View(), IsNear(before.Center(), 0.01f));

  // The push releases the camera, and it follows the rider again.
  ZoomBy(100);
  Follower().ReleaseCamera();
  QuilloCameraZoom::instance()->ResetZoom();
  QuilloCameraZoom::canControlCamera() = false;
  RunSeconds(2);
  EXPECT_THAT(View(), IsNear(AboveTheRider(), 0.01f));
}

// Right after a reset the camera is still on its way to the rider: the zoom frames the view that it is heading for.
TEST_P(RunCameraZoomingNearAWall, FramesTheViewAtTheRiderWhileTheCameraIsStillOnItsWay) {
  Cart().GetNode().SetPosition(Vec2(-185, Cart().GetNode().Position().y));
  RunFrames();
  const Rect atTheRider = Rect::Around(AboveTheRider(), Camera::Main()->View().Size());
  ASSERT_GT(Distance(View(), atTheRider.Center()), 10);

  ZoomBy(100);
  RunSeconds(1.5f);
  const Rect out = Camera::Main()->View();
  for (int side = 0; side < 4; ++side) EXPECT_LE(PastTheLimits(out)[side], PastTheLimits(atTheRider)[side] + 1e-3f);
  EXPECT_TRUE(out.Expanded(1e-3f).Contains(atTheRider.min) && out.Expanded(1e-3f).Contains(atTheRider.max));
}

// A drag after a zoom frames the view anew: the next zoom keeps to the view that the drag left, and no longer to the
// one that the first zoom framed beside the wall. The limits are the test's own: a wall a little left of the rider, so
// that the view starts out past it, and room beyond.
TEST_P(RunCameraZoomingNearAWall, FramesTheViewAnewAfterADrag) {
  QuilloCameraZoom& zoom = *QuilloCameraZoom::instance();
  const Rect start = Camera::Main()->View();
  zoom.limitCameraX = {start.Center().x - 10, start.Center().x + 200};
  zoom.limitCameraY = {start.min.y, start.min.y + 100};
  ASSERT_GT(PastTheLimits(start)[0], 0);

  ZoomBy(2);
  RunSeconds(1.5f);
  const Rect framed = Camera::Main()->View();
  ASSERT_GT(framed.Center().x, start.Center().x);  // Widened away from the wall.
  Player().Drag({1600, 500}, {1000, 500}, 0.5f);
  const Rect dragged = Camera::Main()->View();
  ASSERT_GT(dragged.Center().x, framed.Center().x + 10);

  // Zooming in, the view stays where the drag left it.
  ZoomBy(-1);
  RunSeconds(1.5f);
  EXPECT_THAT(View(), IsNear(dragged.Center(), 0.01f));

  // Zooming out in full, it reaches no further past any limit than the dragged view did, and takes all of that in.
  ZoomBy(100);
  RunSeconds(1.5f);
  const Rect out = Camera::Main()->View();
  for (int side = 0; side < 4; ++side) {
    EXPECT_LE(PastTheLimits(out)[side], PastTheLimits(dragged)[side] + 1e-3f) << "side " << side;
  }
  EXPECT_TRUE(out.Expanded(1e-3f).Contains(dragged.min) && out.Expanded(1e-3f).Contains(dragged.max));
}

INSTANTIATE_TEST_SUITE_P(ByWheelAndByPinch, RunCameraZoomingNearAWall, testing::Bool(),
                         [](const auto& info) { return info.param ? "Pinch" : "Wheel"; });

TEST_F(RunCameraOnAPhone, APinchZoomsAndDoesNotPan) {
  const float ownSize = Size();
  const Vec2 start = View();
  Player().Pinch(100);
  EXPECT_NEAR(Size(), ownSize - 0.5f, 1e-3f);
  EXPECT_THAT(View(), IsNear(start));
  Player().Pinch(900);
  EXPECT_EQ(Size(), 7);
}

}  // namespace
}  // namespace kerflop
