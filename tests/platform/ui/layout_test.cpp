/*
 * Checks where rectangles end up on a 1000 by 500 screen whose y axis points up. Scenes are
 * spawned from YAML, some are then resized, moved or copied, and the resulting world rectangles
 * are compared with numbers worked out by hand. Anchors, canvas scaling and grids are covered.
 */
#include <fmt/format.h>

#include "platform/core/screen.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas_scaler.h"
#include "ui_test.h"

namespace kerflop {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacesRectanglesAsWritten) {
  // An anchor by name also sets the pivot unless one is written. The top-left case starts at (0,
  // 500), moves by (40, -40) to (40, 460) and reaches down 96 to 364. Margins go left, bottom,
  // right, top, and a filled axis ignores the size.
  const std::pair<const char*, Rect> cases[] = {
      {"{size: [200, 100]}", {{400, 200}, {600, 300}}},
      {"{anchor: top-left, at: [40, -40], size: [200, 96]}", {{40, 364}, {240, 460}}},
      {"{anchor: bottom-right, margin: 10, size: 50}", {{940, 10}, {990, 60}}},
      {"{pivot: 0.5, anchor: top-right, size: 20}", {{990, 490}, {1010, 510}}},
      {"{anchor: fill, margin: [1, 2, 3, 4], size: 77}", {{1, 2}, {997, 496}}},
      {"{anchor: fill-top, margin: [20, 5], size: 80}", {{20, 415}, {980, 495}}},
      {"{anchor: [0.5, 0, 1, 0.5]}", {{500, 0}, {1000, 250}}},
  };
  for (const auto& [yaml, r] : cases) {
    const Node& canvas = Spawn(fmt::format("{{Canvas: , children: [{{RectTransform: {}}}]}}", yaml));
    EXPECT_THAT(canvas.Child(0).Get<RectTransform>()->WorldRect(), Spans(r.min.x, r.min.y, r.max.x, r.max.y)) << yaml;
  }
}

TEST_F(UiLayout, NodesKeepTheirAnchoredPositionsWhenTheWindowIsResized) {
  Spawn(R"(
Canvas:
children:
  - {name: moved, RectTransform: {anchor: top-right, at: [-10, -10]}}
  - {name: group, active: false, children: [{name: hidden, RectTransform: {anchor: right}}]}
)");
  // Its group is inactive, yet the node must still be laid out.
  EXPECT_THAT(Scenes::Find("hidden")->Position(), IsAt(1000, 250));

  // Here (900, 400) is 100 left of and below the top-right corner. The same distance from (2000,
  // 800) gives (1900, 700).
  Scenes::Find("moved")->SetPosition({900, 400});
  Screen::Resize(2000, 800);
  RunFrames();
  EXPECT_THAT(Scenes::Find("moved")->Position(), IsAt(1900, 700));
  EXPECT_THAT(Scenes::Find("hidden")->Position(), IsAt(2000, 400));
  EXPECT_THAT(Find("moved").AnchoredPosition(), IsAt(-100, -100));
}

TEST_F(UiLayout, SettingOneOffsetLeavesTheOther) {
  Spawn("{Canvas: , children: [{name: box, RectTransform: {anchor: top-left}}]}");
  RectTransform& box = Find("box");
  box.SetAnchors(Vec2(0), Vec2(1));
  box.SetOffsetMin({10, 20});
  box.SetOffsetMax({-30, -40});
  // The far corner is (1000 - 30, 500 - 40). The size delta is the difference of the offsets: -30
  // - 10 and -40 - 20.
  EXPECT_THAT(box.WorldRect(), Spans(10, 20, 970, 460));
  EXPECT_THAT(box.SizeDelta(), IsAt(-40, -60));
}

TEST_F(UiLayout, AnExtendingTemplateOverridesOneField) {
  WriteContent("Base.yaml", "RectTransform: {anchor: top-left, at: [10, -10], size: 50}");
  // Called only for its effect: a template that was already used must still be open to overrides.
  Templates::Load("Base")->Get<RectTransform>()->Size();
  Spawn("{Canvas: , children: [{name: box, extends: Base, RectTransform: {size: 80}}]}");
  // Only the size changes to 80, so the top stays at 490 and the bottom moves to 410.
  EXPECT_THAT(Find("box").WorldRect(), Spans(10, 410, 90, 490));
}

TEST_F(UiLayout, TheScalerMatchesOrExpands) {
  // With a reference of 250 the width asks for a scale of 4 and the height for 2. Match 0 takes
  // the first, match 1 the second. In the third case 4 and 1 are blended to their geometric mean,
  // 2. Expanding takes the smaller scale, so the whole reference fits.
  const std::tuple<const char*, Vec2> cases[] = {
      {"{referenceResolution: 250}", {250, 125}},
      {"{referenceResolution: 250, match: 1}", {500, 250}},
      {"{referenceResolution: [250, 500], match: 0.5}", {500, 250}},
      {"{referenceResolution: 250, mode: expand}", {500, 250}},
      {"{referenceResolution: [2000, 100], mode: expand}", {2000, 1000}},
  };
  for (const auto& [yaml, size] : cases) {
    const auto canvas = Spawn(fmt::format("{{Canvas: , CanvasScaler: {}}}", yaml)).Get<RectTransform>();
    EXPECT_THAT(canvas->SizeDelta(), IsAt(size.x, size.y)) << yaml;
    EXPECT_THAT(canvas->WorldRect(), Spans(0, 0, 1000, 500)) << yaml;
  }
}

TEST_F(UiLayout, AGridPlacesNewCardsAtOnceAndTheirCopiesKeepTheirSize) {
  Node& canvas = Spawn(R"(
Canvas:
children:
  - name: grid
    RectTransform: {anchor: fill-top}
    GridLayout: {cellSize: [200, 100], spacing: 10, padding: 5, columns: 2, fitContent: true}
    children: [{name: card, RectTransform: , children: [{name: face, RectTransform: {anchor: fill}}]}]
)");
  const Ref<Node> grid = Scenes::Find("grid");
  // An inactive card takes no cell, so the next two copies fill the second and third.
  Instantiate(grid->Child(0), {grid}).SetActive(false);
  Instantiate(grid->Child(0), {grid});
  const Node& last = Instantiate(grid->Child(0), {grid});
  // No frame has run yet. Two columns and their gap are 410 wide and centred, so the first begins
  // at 295 with its middle at 395; the second row spans 285 to 385.
  EXPECT_THAT(last.Position(), IsAt(395, 335));
  EXPECT_THAT(Find("grid/@2/face").WorldRect(), Spans(505, 395, 705, 495));
  // Two rows, one gap and the padding give 5 + 100 + 10 + 100 + 5 = 220.
  EXPECT_THAT(Find("grid").Size(), IsAt(1000, 220));

  Node& copy = Instantiate(last, {canvas});
  copy.SetPosition({300, 100});
  RunFrames();
  // Outside the grid the copy keeps the 200 by 100 of its cell, centred on (300, 100).
  EXPECT_THAT(copy.Child(0).Get<RectTransform>()->WorldRect(), Spans(200, 50, 400, 150));
}

}  // namespace
}  // namespace kerflop
