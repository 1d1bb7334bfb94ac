#include <fmt/format.h>

#include "game/run/camera/ground_in_view.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "platform/core/screen.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

constexpr int kHeight = 1080;
constexpr int kWidths[] = {1440, 1728, 1920, 2160, 2520};  // 4:3, 16:10, 16:9, 2:1 and 21:9.

class DraggedViews : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Spawn("QuilloCameraZoom:");
  }

  static QuilloCameraZoom& Zoom() { return *QuilloCameraZoom::instance(); }
  static Node& View() { return Camera::Main()->GetNode(); }
  static float GroundShare() { return GroundInView(*MapManager::currentMap()).ShareOf(Camera::Main()->View()); }
};

struct Worst {
  float share = 0;
  std::string where;
};

// Dragged as far as it goes in any direction, and then on along whatever stopped it, the view at the camera's own
// size still shows mostly the map, not the plain colour of its ground or walls, on every map and every screen from 4:3
// to 21:9. The moves are those of a quick drag, a unit a frame.
TEST_F(DraggedViews, NeverShowMoreGroundOrWallThanMap) {
  constexpr float kStep = 1;
  constexpr int kMostSteps = 1000;
  const Vec2 kDirections[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const std::vector<std::string> maps = MapManager::itemListReader().GetIDList();
  ASSERT_EQ(maps.size(), 12u);
  for (const std::string& map : maps) {
    for (const int width : kWidths) {
      Screen::Resize(width, kHeight);
      Prepare(map);
      Zoom().ResetZoom();
      RunSeconds(2);  // The camera settles on the rider.
      const GroundInView ground(*MapManager::currentMap());
      const Vec2 size = Camera::Main()->View().Size();
      const Vec2 start = View().Position();
      const float allowed = std::max(GroundInView::kMostOfTheView, ground.ShareOf(Rect::Around(start, size)));
      Worst worst;
      float farthest = 0;
      const auto dragAll = [&](Vec2 from, Vec2 direction, const std::string& way) {
        Vec2 at = from;
        for (int step = 0; step < kMostSteps; ++step) {
          const Vec2 next = Zoom().Dragged(at, direction * kStep);
          if (Distance(next, at) < 1e-4f) break;
          at = next;
          farthest = std::max(farthest, Distance(at, start));
          const float share = ground.ShareOf(Rect::Around(at, size));
          if (share > worst.share) worst = {share, fmt::format("{} to ({:.1f}, {:.1f})", way, at.x, at.y)};
        }
        return at;
      };
      for (const Vec2& first : kDirections) {
        const Vec2 end = dragAll(start, first, fmt::format("({}, {})", first.x, first.y));
        for (const Vec2& then : kDirections) {
          dragAll(end, then, fmt::format("({}, {}) then ({}, {})", first.x, first.y, then.x, then.y));
        }
      }
      EXPECT_LE(worst.share, allowed + 1e-3f)
          << map << " at " << width << "x" << kHeight << ", dragged " << worst.where;
      EXPECT_GT(farthest, 20) << map << " at " << width << "x" << kHeight << ": the drags hardly moved the view";
    }
  }
}

// Through the real input: a long drag down from the top of the stairs stops with the ground filling half the view, and
// a drag down and across then follows the stairs down.
TEST_F(DraggedViews, StopAtTheGroundAndFollowItAcross) {
  Screen::Resize(1920, kHeight);
  Prepare("map001");
  RunSeconds(2);
  for (int drag = 0; drag < 6; ++drag) Player().Drag({960, 200}, {960, 1000}, 0.3f);
  const Vec2 stopped = View().Position();
  EXPECT_NEAR(GroundShare(), GroundInView::kMostOfTheView, 0.02f);
  EXPECT_GT(stopped.y, Zoom().DragLimits().min.y + 10) << "it went down to the limit, into the rock";

  for (int drag = 0; drag < 3; ++drag) Player().Drag({1600, 200}, {400, 1000}, 0.3f);
  EXPECT_GT(View().Position().x, stopped.x + 20);
  EXPECT_LT(View().Position().y, stopped.y - 5) << "it did not follow the stairs down";
  EXPECT_LE(GroundShare(), GroundInView::kMostOfTheView + 1e-3f);
}

}  // namespace
}  // namespace kerflop
