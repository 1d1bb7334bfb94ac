/*
 * Builds a small canvas tree with one box whose aligner holds the expressions under test, runs
 * frames, and compares the box's position and size with worked-out numbers. Aligned() spawns a
 * fresh tree on each call and returns the box's transform, through which the tests also reach the
 * aligner. An aligner with a negative order has done its work when Aligned() returns; the others
 * need frames first.
 */
#include "framework/layout/ui_aligner.h"

#include "platform/core/screen.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

class Aligner : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Screen::Resize(1080, 1920);
    WriteContent("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)");
  }

  /// A 100 by 100 rectangle at (5, 7), in a parent that shows a 200 by 100 sprite.
  RectTransform& Aligned(const std::string& aligner, const std::string& parentSize = "[300, 400]") {
    const Node& canvas = Spawn(fmt::format(R"(
Canvas: {{}}
children:
  - RectTransform: {{size: {}}}
    Image: {{sprite: wide}}
    children: [{{name: box, RectTransform: {{at: [5, 7]}}, Image: {{}}, UIAligner: {{{}}}}}])",
                                           parentSize, aligner));
    return *canvas.Find("box")->Get<RectTransform>();
  }
};

TEST_F(Aligner, SetsWhatItHasExpressionsFor) {
  struct Case {
    std::string aligner;
    std::string parentSize;
    Vec2 position;
    Vec2 size;
  };
  // On the 1080 wide canvas posX gives 1080 * 0.25 = 270, and the blank posY leaves 7. The 2:1
  // sprite fitted into 400 by 50 measures 100 by 50. For "right: 40" the left edge stays at 5 - 50
  // = -45 and the right one goes to -40, so the width is 5 and the centre -42.5. With "posX: 100,
  // left: 10" the position comes first: edges 50 and 150 become 10 and 150, so width 140 around
  // 80.
  for (const auto& [aligner, parentSize, position, size] : std::vector<Case>{
           {"posX: (cw) * (0.25), posY: ' '", "300", {270, 7}, {100, 100}},
           {"width: pw - 20, height: ch / 10 + ph - ph", "300", {5, 7}, {280, 192}},
           {"width: dw, height: dh", "[400, 400]", {5, 7}, {400, 200}},
           {"width: dw, height: dh", "[100, 400]", {5, 7}, {100, 50}},
           {"width: dw, height: dh", "[400, 50]", {5, 7}, {100, 50}},
           {"right: 40", "300", {-42.5f, 7}, {5, 100}},
           {"posX: 100, left: 10", "300", {80, 7}, {140, 100}},
       }) {
    SCOPED_TRACE(aligner);
    RectTransform& rect = Aligned(aligner, parentSize);
    RunFrames();
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(position));
    EXPECT_THAT(rect.SizeDelta(), IsNear(size));
    // A finished aligner removes itself, so it does not act again on later frames.
    EXPECT_FALSE(rect.Get<UIAligner>());
  }
}

TEST_F(Aligner, ActsAtCreationOrSoManyFramesAfterItsStart) {
  EXPECT_EQ(Aligned("width: 1, order: -1").SizeDelta().x, 1);

  // Order 2 leaves the box alone for two frames and acts in the third.
  RectTransform& late = Aligned("width: 1, order: 2");
  RunFrames(2);
  EXPECT_EQ(late.SizeDelta().x, 100);
  RunFrames();
  EXPECT_EQ(late.SizeDelta().x, 1);
}

// The valid posX: 50 is dropped too: one bad expression stops the whole set, and the aligner stays
// on the node.
TEST_F(Aligner, AVariableWithoutAValueAbandonsEverything) {
  RectTransform& rect = Aligned("posX: 50, width: sw - 20");
  RunFrames(2);
  ExpectFault("NaN - 20");
  EXPECT_THAT(rect.AnchoredPosition(), IsNear({5, 7}));
  EXPECT_TRUE(rect.Get<UIAligner>());
}

TEST_F(Aligner, WrittenExpressionsScaleTheLayoutWithTheCanvas) {
  RectTransform& rect = Aligned("");
  // Must come before the resize, since it writes expressions from the present layout. Doubling the
  // canvas width then doubles x and width, while the unchanged height keeps 7 and 100.
  rect.Get<UIAligner>()->SetStringParameters();
  Screen::Resize(2160, 1920);
  RunFrames();
  EXPECT_THAT(rect.AnchoredPosition(), IsNear({10, 7}));
  EXPECT_THAT(rect.SizeDelta(), IsNear({200, 100}));
}

}  // namespace
}  // namespace kerflop
