/*
 * Queues raw mouse, finger and focus events, runs frames and checks the touches and the pointer
 * that the game sees in each.
 */
#include "platform/input/input.h"

#include "support/matchers.h"
#include "support/probe_test.h"

namespace kerflop {
namespace {

using PlayerInput = ProbeTest;

TEST_F(PlayerInput, AClickWithinOneFrameReachesTheGameOnTwoAsTouchZero) {
  InputQueue::MouseDown(MouseButton::Primary, {10, 20});
  InputQueue::MouseUp(MouseButton::Primary, {15, 20});

  // Press and release came together but are handed out over two frames, so that a game that looks
  // once a frame sees both. The move from 10 to 15 shows up with the release.
  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_THAT(Input::Touches()[0].position, IsNear({10, 20}));
  EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());

  RunFrames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_THAT(Input::Touches()[0].delta, IsNear({5, 0}));
  EXPECT_TRUE(Input::WasReleased());

  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::WasReleased());
}

TEST_F(PlayerInput, OnlyTheFirstFingerIsThePointer) {
  InputQueue::FingerDown(0, {10, 10});
  InputQueue::FingerDown(1, {50, 50});
  RunFrames();
  InputQueue::FingerUp(1, {60, 50});
  RunFrames();
  // The lifted finger is still listed in the frame in which it ends, but neither its release nor
  // its position touches the pointer.
  EXPECT_EQ(Input::Touches().size(), 2u);
  EXPECT_TRUE(Input::IsHeld());
  EXPECT_THAT(Input::PointerPosition(), IsNear({10, 10}));
}

TEST_F(PlayerInput, LosingFocusCancelsAPress) {
  Spawn("{name: a, Probe: }");
  InputQueue::MouseDown(MouseButton::Primary, {10, 20});
  InputQueue::Focus(false);
  // Losing focus twice in a row must blur only once.
  InputQueue::Focus(false);
  // The press takes the first frame and its cancelling the second.
  RunFrames(2);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::IsHeld());
  EXPECT_THAT(Probe::TakeJournal(), testing::Contains("a.blur").Times(1));

  // The button's real release comes after the press was cancelled, and must not count as another.
  InputQueue::MouseUp(MouseButton::Primary, {10, 20});
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::WasReleased());
}

}  // namespace
}  // namespace kerflop
