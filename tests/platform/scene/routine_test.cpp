/*
 * Checks when routines resume and what ends them. StartRoutine runs the first step immediately,
 * and each further step waits for its awaited condition. A routine belongs to the component that
 * started it and ends with it, or when its node becomes inactive.
 */
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "support/probe_test.h"

namespace kerflop {
namespace {

class Routines : public ProbeTest {
 protected:
  Probe& NewOwner() { return Node::Create("owner", Node::Create("parent")).Add<Probe>(); }
};

// Both parameters are taken by value because the coroutine outlives the call and must own its
// copies.
Routine Repeat(Wait wait, std::function<void()> step) {
  while (true) {
    step();
    co_await wait;
  }
}

TEST_F(Routines, TakeTheirFirstStepAtOnceAndTheNextWhenTheWaitIsOver) {
  Time::SetScale(0.5f);
  const std::pair<Wait, int> framesWaited[] = {
      {NextFrame(), 1}, {Frames(3), 3}, {Seconds(0), 1}, {Seconds(0.5f), 90}, {RealSeconds(0.5f), 45}};
  for (const auto& [wait, frames] : framesWaited) {
    int steps = 0;
    RoutineHandle handle = NewOwner().StartRoutine(Repeat(wait, [&] { ++steps; }));
    RunFrames(frames - 1);
    EXPECT_EQ(steps, 1) << frames;
    RunFrames();
    EXPECT_EQ(steps, 2) << frames;
    // Stopped before the counter, captured by reference, goes out of scope.
    handle.Stop();
  }
}

TEST_F(Routines, MayEndThemselvesInEveryWay) {
  WriteContent("Scenes/Empty.yaml", "children: []");
  RoutineHandle handle;
  const std::function<void(Probe&)> endings[] = {
      [&](Probe&) { handle.Stop(); },
      [](Probe& owner) { owner.StopAllRoutines(); },
      [](Probe& owner) { Destroy(owner); },
      [](Probe& owner) { Destroy(owner.GetNode().Parent()); },
      [](Probe&) { Scenes::Load("Empty"); },
      [](Probe& owner) {
        owner.GetNode().SetActive(false);
        owner.GetNode().SetActive(true);
      },
      [](Probe& owner) {
        Node& hidden = Node::Create("hidden");
        hidden.SetActive(false);
        owner.GetNode().SetParent(hidden);
      },
  };
  for (const auto& end : endings) {
    Probe& owner = NewOwner();
    const auto steps = std::make_shared<int>();
    handle = owner.StartRoutine(Repeat(NextFrame(), [&, steps] {
      // The first step ran inside StartRoutine, so the ending is called from within the routine on
      // the next frame.
      if (++*steps == 2) end(owner);
    }));
    EXPECT_TRUE(handle);
    RunFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(*steps, 2);
    // The lambda's copy of the pointer lives in the coroutine's frame, so a count of 1 proves that
    // frame was freed.
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is still there";
  }
}

TEST_F(Routines, EndWhenTheyThrow) {
  const RoutineHandle handle = NewOwner().StartRoutine(Repeat(NextFrame(), [] { throw std::runtime_error("oops"); }));
  EXPECT_FALSE(handle);
  ExpectFault("parent/owner: oops");
  RunFrames(2);
}

TEST_F(Routines, OutlastADisabledComponentButDoNotStartOnAnInactiveNode) {
  int steps = 0;
  Probe& owner = NewOwner();
  owner.StartRoutine(Repeat(NextFrame(), [&] { ++steps; }));
  owner.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(steps, 2);

  owner.GetNode().SetActive(false);
  // The step counter stays at 2, so a refused routine does not even take its first step.
  EXPECT_FALSE(owner.StartRoutine(Repeat(NextFrame(), [&] { ++steps; })));
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace kerflop
