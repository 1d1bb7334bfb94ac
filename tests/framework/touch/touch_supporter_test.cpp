/*
 * Feeds finger events into the input queue, runs frames, and checks which gestures the registered
 * handlers report. Each handler has a budget for one frame and one in all, and may have a zone or
 * thresholds as well; it works until the budget is spent, its key is stopped, its callback throws
 * or, unless it is global, the scene changes. Most tests collect their gestures in `seen` through
 * the shared `record` callback. The last test covers the list filters on their own.
 */
#include "framework/touch/touch_supporter.h"

#include "framework/touch/filterer.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "support/scene_change_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using Gesture = TouchSupporter::TouchResultInfo;

constexpr int kForever = std::numeric_limits<int>::max();
constexpr float kUnset = TouchSupporter::kUnset;

class TouchGestures : public SceneChangeTest {
 protected:
  void Press(Vec2 point, int finger = 0) {
    InputQueue::FingerDown(finger, point);
    RunFrames();
  }
  void Move(Vec2 point) {
    InputQueue::FingerMove(0, point);
    RunFrames();
  }
  void Lift(Vec2 point) {
    InputQueue::FingerUp(0, point);
    // The extra frame lets the handlers see that the finger is gone before another touch begins.
    RunFrames(2);
  }

  std::vector<Gesture> seen;
  const TouchSupporter::Act record = [this](const Gesture& gesture) { seen.push_back(gesture); };
};

TEST_F(TouchGestures, TapsKeepToTheirBudgets) {
  Press({10, 10});
  Press({20, 20}, 1);
  const struct {
    // With two fingers down, a budget of 2 a frame and 5 in all gives 2 + 2 + 1 = 5 in three
    // polls. With 9 a frame and no limit, the fingers are the limit: 2 * 3 = 6. A zero in either
    // budget reports nothing.
    int aFrame, total;
    std::size_t inThreePolls;
  } cases[] = {{1, 1, 1}, {1, kForever, 3}, {2, 5, 5}, {9, kForever, 6}, {0, 9, 0}, {9, 0, 0}};
  for (const auto& row : cases) {
    seen.clear();
    const std::string key = TouchSupporter::RecognizeTap(record, row.aFrame, row.total);
    RunFrames(2);
    // Without this, a handler with no limit would go on adding to the counts of the next rows.
    TouchSupporter::StopHandler(key);
    RunFrames();
    EXPECT_EQ(seen.size(), row.inThreePolls) << row.aFrame << " a frame, " << row.total << " in all";
  }
}

TEST_F(TouchGestures, AZoneIncludesItsEdgesInEitherOrder) {
  // The horizontal zone is given backwards, from the full width to half of it. The middle of the
  // screen lies on its edge and counts; one pixel to the left does not.
  TouchSupporter::RecognizeTap(record, 1, kForever, true, 1, 0.5f);
  const Vec2 middle = Screen::Size() / 2.0f;
  Press(middle - Vec2(1, 0));
  EXPECT_TRUE(seen.empty());
  Move(middle);
  Lift(middle);
  ASSERT_EQ(seen.size(), 2u) << "the frame of the lift counts too";
  EXPECT_EQ(seen[0].endPoint, middle);
  EXPECT_EQ(seen[0].velocity(), Vec2(0));
}

TEST_F(TouchGestures, ASwipeFiresOnceATouchByDistanceOrByTime) {
  TouchSupporter::RecognizeSwipe(record, 1, kForever);
  Press({100, 100});
  // 99 pixels fall short of the default distance; the move to 200 makes exactly 100 and fires. The
  // later move and the long wait add nothing, as this touch has had its swipe.
  Move({199, 100});
  EXPECT_TRUE(seen.empty());
  Move({200, 100});
  Move({600, 100});
  RunSeconds(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].direction(), Vec2(1, 0));
  // 100 pixels in the two frames since the press.
  EXPECT_NEAR(seen[0].velocity().x, 100 * kFramesPerSecond / 2.0f, 1);

  Lift({600, 100});
  Press({50, 50});
  RunSeconds(1);
  // The finger rested, so this swipe fired by time, after half a second. Its direction is zero, as
  // there is no movement to take one from.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1].duration(), 0.5f, 0.02f);
  EXPECT_EQ(seen[1].direction(), Vec2(0));
}

TEST_F(TouchGestures, AProportionalSwipeMeasuresByTheDiagonal) {
  TouchSupporter::RecognizeSwipe(record, 1, 1, true, 0.1f);  // 146.9 pixels.
  Press({0, 0});
  // The limit is a tenth of the diagonal even for a purely horizontal movement.
  Move({146, 0});
  EXPECT_TRUE(seen.empty());
  Move({147, 0});
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TouchGestures, OnlyGlobalHandlersOutliveASceneChangeEvenInMidPoll) {
  int sceneChanges = 0;
  const auto leave = [&](const Gesture&) { sceneChanges += Scenes::Load("Second"); };
  EXPECT_THAT(TouchSupporter::RecognizeTap(leave, 1, kForever), testing::MatchesRegex("[A-Za-z0-9]{16}"));
  // The first of the two handlers changes the scene in the middle of a poll, which clears both, so
  // this one is never called and the count stays at 1.
  TouchSupporter::RecognizeTap(leave, 1, kForever);
  const std::string key =
      TouchSupporter::RecognizeTap(record, 1, kForever, false, kUnset, kUnset, kUnset, kUnset, true);
  Press({10, 10});
  RunFrames();
  TouchSupporter::StopHandler(key);
  RunFrames();
  EXPECT_EQ(sceneChanges, 1);
  // The global handler gets both frames, that of the scene change included, and nothing after it
  // is stopped.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(CountLogged("All 2 local handlers were cleared. All 1 global handlers were untouched."), 1);
}

TEST_F(TouchGestures, AHandlerAddedByACallbackJoinsTheNextPoll) {
  Press({10, 10});
  // The outer handler's budget of one tap makes it add a single recorder, which then reports once
  // in each of the three frames.
  TouchSupporter::RecognizeTap([&](const Gesture&) { TouchSupporter::RecognizeTap(record, 1, kForever); }, 1, 1);
  EXPECT_TRUE(seen.empty());
  RunFrames(3);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TouchGestures, MistakesHarmNoOtherHandler) {
  TouchSupporter::RecognizeTap(record, 1, kForever);
  TouchSupporter::RecognizeTap([](const Gesture&) { throw std::runtime_error("oops"); }, 1, kForever);
  // An empty callback is not registered, and the empty key says so.
  EXPECT_EQ(TouchSupporter::RecognizeTap({}, 1, 1), "");
  for (const char* key : {"", "0123456789", "0123456789abcdef"}) TouchSupporter::StopHandler(key);
  Press({10, 10});
  RunFrames();
  ExpectFault("oops");
  // The throwing handler is removed after its first call; the other one reports in both frames.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(CountLogged("Killing the handler. Verbose message: oops."), 1);
  EXPECT_EQ(CountLogged("StopHandler aborted"), 1);
}

TEST(Filtering, KeepsTheOrderAndPassesExtraArguments) {
  const int numbers[] = {6, 1, 4, 3, 2};
  EXPECT_THAT(Filterer::Filter(numbers, Filterer::IsDivisibleBy, 2), ElementsAre(6, 4, 2));
  // Both ends are left out: 2 and 6 themselves do not pass.
  EXPECT_THAT(Filterer::Filter(numbers, Filterer::IsBetweenExclusive<int>, 2, 6), ElementsAre(4, 3));

  // Length is not counted in bytes, as the second text has four and is still dropped. The third
  // passes because its emoji counts as two, as in UTF-16, which makes 3.
  const std::vector<std::string> texts{"abc", "да", "a😀"};
  EXPECT_THAT(Filterer::Filter(texts, Filterer::IsLongerThan, 2), ElementsAre("abc", "a😀"));
}

}  // namespace
}  // namespace kerflop
