/*
 * Scrolls a list by drag, fling, wheel and direct calls, and checks where it comes to rest and
 * whether the cards under the pointer were clicked. The list is 1000 long in a view of 200, so it
 * can travel 800. Each card adds to one shared click counter, which shows when a gesture was taken
 * for a tap.
 */
#include <fmt/format.h>

#include "platform/ui/scroll_view.h"

#include "platform/ui/pointer.h"
#include "ui_test.h"

namespace kerflop {
namespace {

/// A 200 by 200 view in the middle of the screen, onto ten cards of 100.
class UiScrolling : public UiTest {
 protected:
  // `count` is not a number but the GridLayout key that is set to 1, "columns" or "rows". Doubled
  // braces come out of the formatting as single ones.
  void MakeList(std::string_view direction, std::string_view anchor, std::string_view count) {
    Spawn(fmt::format(R"(
Canvas:
children:
  - name: view
    RectTransform: {{size: 200}}
    ScrollView: {{direction: {}}}
    children:
      - {{name: list, RectTransform: {{anchor: {}}}, GridLayout: {{{}: 1, fitContent: true}}}}
)",
                      direction, anchor, count));
    for (int i = 0; i < 10; ++i) {
      Node& card = Spawn("{RectTransform: , Image: , Button: }", {Scenes::Find("list")});
      card.Get<Button>()->onClick.Connect([this] { ++clicks; });
    }
  }
  void MakeVerticalList() { MakeList("vertical", "fill-top", "columns"); }

  void Drag(Vec2 from, Vec2 by, float restSeconds) {
    Press(from);
    for (int i = 1; i <= 10; ++i) {
      InputQueue::MouseMove(from + by * (0.1f * static_cast<float>(i)));
      RunFrames();
    }
    // Resting before the release lets the speed of the drag die away; with no rest the list is
    // flung.
    RunSeconds(restSeconds);
    Release(from + by);
  }

  static float Scrolled() { return Find("list").AnchoredPosition().y; }

  int clicks = 0;
};

TEST_F(UiScrolling, ADragMovesTheListAndCancelsTheClick) {
  MakeVerticalList();
  Drag({500, 200}, {0, 80}, 0.5f);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 80, 0.1f);
  EXPECT_EQ(clicks, 0);

  Drag({500, 200}, {0, 4}, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrolling, AFlungListFliesOnUntilItIsCaught) {
  MakeVerticalList();
  // 100 pixels in ten frames is 900 a second, so the list has speed left when it is let go.
  Drag({500, 200}, {0, 100}, 0);
  RunSeconds(0.1f);
  Tap({500, 250});
  const float caughtAt = Scrolled();
  RunSeconds(1);
  EXPECT_GT(caughtAt, 130);
  EXPECT_NEAR(Scrolled(), caughtAt, 0.01f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiScrolling, TheWheelScrollsOnlyTheListUnderThePointerAndStopsAtItsEnd) {
  MakeVerticalList();
  // Off the list, the wheel's -50 is left for the game and the list stays at its top, 1. Over it,
  // the list uses the wheel up and stops at its bottom, 0.
  for (const auto& [pointer, wheelLeft, position] : {std::tuple(Vec2(10, 10), -50, 1), {{500, 250}, 0, 0}}) {
    InputQueue::MouseMove(pointer);
    InputQueue::Wheel(-50);
    RunFrames();
    EXPECT_EQ(Input::Wheel(), wheelLeft);
    RunSeconds(1);
    EXPECT_NEAR(Find<ScrollView>("view").VerticalNormalizedPosition(), position, 1e-4f);
  }
}

TEST_F(UiScrolling, PositionsHoldWhileThePopupIsScaledToNothing) {
  MakeVerticalList();
  Scenes::Find("view")->SetLocalScale(0);
  Find<ScrollView>("view").SetVerticalNormalizedPosition(0.25f);
  RunFrames();
  // Position 1 is the top, so 0.25 lies (1 - 0.25) * 800 = 600 down.
  EXPECT_NEAR(Scrolled(), 600, 0.01f);

  Scenes::Find("list")->SetLocalPosition({});
  RunFrames();
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(UiScrolling, AClippedCardIsOutOfReachUntilScrolledIntoView) {
  MakeList("horizontal", "fill-left", "rows");
  // Each card moves just far enough to fit. Card 3 ends at the right edge, 500 to 600, with its
  // middle at 550; that leaves card 1 off to the left, and it comes back to 400 to 500.
  for (const auto& [path, x] : {std::pair("list/@3", 550), {"list/@1", 450}}) {
    const Ref<Node> card = Scenes::Find(path);
    EXPECT_FALSE(Pointer::IsOverUi(Pointer::ScreenPointOf(*card)));
    Find<ScrollView>("view").ScrollIntoView(*card);
    EXPECT_THAT(Pointer::ScreenPointOf(*card), IsAt(x, 250));
    EXPECT_EQ(Pointer::ReceiverAt(Pointer::ScreenPointOf(*card)), card);
  }
}

}  // namespace
}  // namespace kerflop
