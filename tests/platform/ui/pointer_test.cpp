/*
 * Sends mouse and finger events through a small spawned canvas and checks who hears them. Handlers
 * on the button append words to one shared string, so a single comparison covers which events came
 * and in what order. Input is queued first and takes effect as frames run: the press and tap
 * helpers run them, while tests that call the queue directly must do so themselves.
 */
#include "platform/ui/pointer.h"

#include "platform/ui/pointer_events.h"
#include "ui_test.h"

namespace kerflop {
namespace {

constexpr Vec2 kOnButton{500, 250};
constexpr Vec2 kNowhere{10, 10};

class UiPointer : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The button has no image of its own, so a hit lands on its child `face` and has to climb to
    // the button. The caption is a later sibling and must let the tap through.
    Spawn(R"(
name: screen
Canvas:
children:
  - name: button
    RectTransform:
    Button: {actions: [{activate: lamp}]}
    PointerEvents:
    children: [{name: face, Image: }]
  - {name: caption, Text: {text: Over everything}}
  - {name: lamp, active: false}
)");
    Find<Button>("button").onClick.Connect([this] { heard += "click "; });
    Find<PointerEvents>("button").onPress.Connect([this] { heard += "press "; });
    Find<PointerEvents>("button").onRelease.Connect([this] { heard += "release "; });
  }

  std::string heard;
};

TEST_F(UiPointer, ATapBubblesToTheButtonThroughText) {
  Tap(kOnButton);
  EXPECT_EQ(heard, "press release click ");
  EXPECT_TRUE(Scenes::Find("lamp")->IsActive());
}

TEST_F(UiPointer, APressThatEndsElsewhereOrLosesFocusIsReleasedButNoClick) {
  Press(kOnButton);
  Release(kNowhere);
  Press(kOnButton);
  // The mouse button is not raised after this press: the loss of focus alone has to end it.
  InputQueue::Focus(false);
  RunFrames(2);
  EXPECT_EQ(heard, "press release press release ");
}

TEST_F(UiPointer, ASecondFingerDoesNotPressAHeldButtonAgain) {
  // Both fingers go down before either lifts, and all four events are queued before the first
  // frame.
  for (const auto step : {InputQueue::FingerDown, InputQueue::FingerUp}) {
    for (const int finger : {0, 1}) step(finger, kOnButton);
  }
  RunFrames(4);
  EXPECT_EQ(heard, "press release click ");
}

TEST_F(UiPointer, ADisabledButtonDoesNotClickAndAHiddenOneHearsNothing) {
  Find<Button>("button").interactable = false;
  EXPECT_THAT(Pointer::LiveButtons(), testing::IsEmpty());
  Tap(kOnButton);
  Press(kOnButton);
  Scenes::Find("button")->SetActive(false);
  Release(kOnButton);
  EXPECT_EQ(heard, "press release press ");
}

TEST_F(UiPointer, TheCanvasWithTheHighestOrderTakesThePress) {
  Spawn("{name: below, Canvas: {sortingOrder: -1}, Image: }");
  EXPECT_EQ(Pointer::ReceiverAt(kOnButton), Scenes::Find("button"));

  // The cover's own order of 1 counts, not the -1 of its parent. It has no button, yet it still
  // keeps the tap from the one below.
  Node& nested = Spawn("{name: cover, Canvas: {sortingOrder: 1}, Image: }", {Scenes::Find("below")});
  EXPECT_EQ(Pointer::NodeAt(kOnButton).Get(), &nested);
  Tap(kOnButton);
  EXPECT_EQ(heard, "");

  Destroy(nested);
  EXPECT_EQ(Pointer::ReceiverAt(kOnButton), Scenes::Find("button"));
}

TEST_F(UiPointer, ATapThatDestroysItsScreenStillCountsAsOverUi) {
  Find<Button>("button").onClick.Connect([] { Destroy(Scenes::Find("screen")); });
  Tap(kOnButton);
  EXPECT_TRUE(Pointer::IsFingerOverUi(0));
  RunFrames();
  EXPECT_FALSE(Pointer::IsOverUi());
}

TEST_F(UiPointer, ACopyKeepsTheActionsButNotTheHandlers) {
  Node& copy = Instantiate(*Scenes::Find("button"), {Scenes::Find("screen")});
  Tap(kOnButton);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(Scenes::Find("lamp")->IsActive());

  Scenes::Find("lamp")->SetActive(false);
  // This drops the actions as well, so the next tap leaves the lamp off.
  copy.Get<Button>()->RemoveAllHandlers();
  Tap(kOnButton);
  EXPECT_FALSE(Scenes::Find("lamp")->IsActive());
}

TEST_F(UiPointer, ANamedActionReachesTheComponentThatOffersIt) {
  struct Bell : Component, ActionTarget {
    // The count rises for "Ring" alone, and being non-zero it makes the answer true.
    bool PerformAction(std::string_view name) override { return name == "Ring" && ++rings; }
    int rings = 0;
  };
  Node& door = Spawn("{Canvas: , Image: , Button: {actions: [{call: Knock, target: .}, {call: Ring, target: .}]}}");
  const Bell& bell = door.Add<Bell>();
  Tap(kNowhere);
  EXPECT_EQ(bell.rings, 1);
  ExpectFault("Knock");
}

TEST_F(UiPointer, AWorldCanvasIsHitThroughTheCamera) {
  Spawn("{position: [100, 0], Camera: {orthographicSize: 5}}");
  const Node& sign = Spawn("{position: [106, 2], scale: 0.01, Canvas: {space: world}, RectTransform: , Image: }");
  // Ten world units fill the 500 pixels of height, so a unit is 50 pixels: 500 + 6 * 50 = 800 and
  // 250 + 2 * 50 = 350. The sign is one unit wide and reaches 25 pixels from there, which takes in
  // 820 but not 830.
  EXPECT_THAT(Pointer::ScreenPointOf(sign), IsAt(800, 350));
  EXPECT_TRUE(Pointer::IsOverUi({820, 370}));
  EXPECT_FALSE(Pointer::IsOverUi({830, 370}));
}

}  // namespace
}  // namespace kerflop
