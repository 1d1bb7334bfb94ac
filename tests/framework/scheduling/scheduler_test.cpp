/*
 * Starts delayed and repeating jobs, steps the game frame by frame, and checks in which frames
 * they ran and what ends them. LWatcher's jobs belong to the scene and stop when it is replaced,
 * while TWatcher's job goes on into the next one. TWatcher also carries nodes across scene
 * changes, one for each key.
 */
#include "framework/core/contemplator.h"
#include "framework/scheduling/frame_counter.h"
#include "framework/scheduling/lwatcher.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

using testing::ElementsAreArray;

class Schedulers : public GameTest {
 protected:
  Schedulers() { WriteContent("Scenes/Next.yaml", "children: []"); }
};

TEST_F(Schedulers, RunJobsInTheRightFrames) {
  using Action = std::function<void()>;
  struct Case {
    // A plain function pointer will do, as the lambdas in the table capture nothing.
    void (*start)(Action);
    std::vector<int> frames;
  };
  // Frames of 0.1 s real time, at half speed.
  const Case cases[] = {
      {[](Action a) { LWatcher::Schedule(std::move(a), -1); }, {0}},
      {[](Action a) { LWatcher::Schedule(std::move(a), NAN); }, {}},
      {[](Action a) { LWatcher::Schedule(std::move(a), 0.2f); }, {4}},
      {[](Action a) { LWatcher::Schedule(std::move(a), 0.2f, true); }, {2}},
      {[](Action a) { LWatcher::ScheduleFrames(std::move(a), 0); }, {0}},
      {[](Action a) { LWatcher::ScheduleFrames(std::move(a), 2); }, {2}},
      {[](Action a) { LWatcher::RunMeEveryNFrames(std::move(a), 3); }, {0, 3, 6}},
      {[](Action a) { LWatcher::RunMeEveryNFrames(std::move(a), 3, false); }, {3, 6}},
      {[](Action a) { LWatcher::RunMeEveryNFrames(std::move(a), 0); }, {}},
      {[](Action a) { LWatcher::RunMeEveryNSeconds(std::move(a), 0.21f, false, true); }, {3, 6}},
      {[](Action a) { LWatcher::RunMeEveryNSeconds(std::move(a), 0); }, {}},
  };
  for (const Case& test : cases) {
    // Brings the frame count back to 0, on which the expected numbers rest.
    Relaunch();
    Time::SetScale(0.5f);
    std::vector<int> frames;
    test.start([&] { frames.push_back(static_cast<int>(Time::FrameCount())); });
    for (int i = 0; i < 7; ++i) application->Frame(0.1);
    EXPECT_THAT(frames, ElementsAreArray(test.frames)) << "case " << &test - cases;
  }
}

TEST_F(Schedulers, AJobEndsWhenItsActionFailsOrItsOwnerGoes) {
  Contemplator::switches().debug = true;
  int failing = 0;
  int owned = 0;
  Node& owner = Node::Create("owner");
  LWatcher::RunMeEveryNFrames(
      [&] {
        // Runs at once and then each frame, so the third run, the one that throws, falls in the
        // second frame, and no fourth follows.
        if (++failing == 3) throw std::runtime_error("oops");
      },
      1);
  // Tied to the owner: one run at once and four in the frames make 5, and destroying the node ends
  // the job and empties the handle.
  const RoutineHandle job = LWatcher::RunMeEveryNFrames({owner, [&] { ++owned; }}, 1);
  RunFrames(4);
  Destroy(owner);
  RunFrames(4);

  EXPECT_EQ(failing, 3);
  EXPECT_EQ(owned, 5);
  EXPECT_FALSE(job);
  EXPECT_EQ(CountLogged("Lumenkit stopped a Coroutine because of this Exception: oops. Stack trace: "), 1);
  ExpectFault("oops");
}

TEST_F(Schedulers, OnlyThePersistentOneOutlivesTheScene) {
  std::string ran;
  LWatcher::Schedule([&] { ran += "old "; }, 0.1f);
  TWatcher::Schedule([&] { ran += "persistent "; }, 0.1f);
  Scenes::Load("Next");
  // Scheduled after the change of scene, so it belongs to the new scene and runs, later than the
  // persistent job because of its longer delay.
  LWatcher::Schedule([&] { ran += "new"; }, 0.2f);
  RunFrames(30);
  EXPECT_EQ(ran, "persistent new");
  EXPECT_EQ(FrameCounter::frameIndex(), 30);
}

TEST_F(Schedulers, TheCarrierKeepsOneNodeForEachKey) {
  // The parent belongs to the scene that is about to go, so the carried node must survive without
  // it.
  const Ref<Node> first = Node::Create("first", Node::Create("parent"));
  const Ref<Node> second = Node::Create("second");
  EXPECT_TRUE(TWatcher::CarryOrDestroyMe("key", *first));
  // The key is taken, so the newcomer is the one destroyed.
  EXPECT_FALSE(TWatcher::CarryOrDestroyMe("key", *second));
  EXPECT_TRUE(second->IsDoomed());
  Scenes::Load("Next");
  ASSERT_TRUE(first);
  EXPECT_EQ(TWatcher::GetCarriedTransform("key"), first);

  // The opposite rule: the newcomer takes the key and the node carried so far is destroyed.
  TWatcher::CarryMeAndDestroyOthers("key", Node::Create("third"));
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(TWatcher::GetCarriedSceneObject("key")->name, "third");
}

}  // namespace
}  // namespace kerflop
