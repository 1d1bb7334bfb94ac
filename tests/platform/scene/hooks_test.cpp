/*
 * Pins down when component hooks run within a frame and what they may do to the scene meanwhile.
 * Probes write the hooks they receive to a shared journal, and Probe::On attaches an action to one
 * named hook. TakeJournal returns the entries and empties the journal, so a test calls it to drop
 * what came before the part it checks. The later tests replace whole scenes, with listeners on the
 * scene signals writing to the same journal.
 */
#include "platform/core/clock.h"
#include "platform/core/faults.h"
#include "platform/scene/scenes.h"
#include "support/probe_test.h"

namespace kerflop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Hooks = ProbeTest;

constexpr auto kFamily = "{name: a, Probe: , children: [{name: b, Probe: }, {name: c, Probe: }]}";

Routine NoteLater(Probe& probe) {
  // StartRoutine runs the body up to this wait at once, so nothing is noted until the next frame.
  co_await NextFrame();
  probe.Note("routine");
  co_await EndOfFrame();
  probe.Note("end");
}

TEST_F(Hooks, ComeInTheOrderOfAFrame) {
  Node& a = Spawn("{name: a, Probe: , children: [{name: b, Probe: }, {name: off, active: false, Probe: }]}");
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

  a.Get<Probe>()->StartRoutine(NoteLater(*a.Get<Probe>()));
  Probe::On("b.late", [](Probe& b) { Destroy(b.GetNode()); });
  // With steps of 0.02, a frame of 0.03 holds one step. Each phase visits all nodes before the
  // next begins; destroyed nodes are removed after the late phase but before routines waiting for
  // the end of the frame.
  application->Frame(0.03);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.start", "b.start", "a.step", "b.step", "a.frame", "b.frame",
                                                "a.routine", "a.late", "b.late", "b.disable", "b.destroy", "a.end"));

  a.Find("off")->SetActive(true);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("off.create", "off.enable"));
}

TEST_F(Hooks, StartOnlyOnceAndOnlyWhileEnabled) {
  Node& a = Spawn("{name: a, Probe: {enabled: false}}");
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.create"));

  a.Get<Probe>()->SetEnabled(true);
  a.SetActive(false);
  a.SetActive(true);
  // No time passes, so the frame has no step; the start comes once despite the two enables.
  application->Frame(0);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.enable", "a.disable", "a.enable", "a.start", "a.frame", "a.late"));
}

TEST_F(Hooks, StopForTheDoomedWhoseHandlesLastUntilTheFrameEnds) {
  const Ref<Node> a = Spawn(kFamily);
  const Ref<Probe> c = a->Find("c")->Get<Probe>();
  RunFrames();
  Probe::On("a.frame", [&](Probe&) {
    Destroy(a);
    EXPECT_TRUE(c && c->IsDoomed());
    // Emptied after Destroy, so the expected disable and destroy entries show that removal waits
    // until later in the frame. No other frame or late hook of the family may appear.
    Probe::TakeJournal();
  });
  RunFrames();

  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("a.disable", "a.destroy", "b.disable", "b.destroy", "c.disable", "c.destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(c->Note("too late"), std::logic_error);
}

TEST_F(Hooks, OnCreateMayDestroyDeactivateAndReparent) {
  Probe::On("a.create", [](Probe& a) {
    a.GetNode().Find("b")->SetActive(false);
    a.GetNode().Find("c")->SetParent({});
    Destroy(a.GetNode());
  });
  Spawn(kFamily);
  // b was switched off before its turn and gets no create; c has left the doomed tree and goes on
  // normally.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.create", "c.create", "c.enable"));

  application->Frame(0);
  // a was never enabled, so its destroy comes without a disable.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("c.start", "c.frame", "c.late", "a.destroy"));
}

TEST_F(Hooks, AChildCanBeRescuedFromADoomedParent) {
  Node& a = Spawn(kFamily);
  const Ref<Node> b = a.Find("b");
  Destroy(a);
  // Leaving the parent before the frame ends takes b out of the pending destruction.
  b->SetParent({});
  RunFrames();
  EXPECT_TRUE(IsAlive(b));
  EXPECT_THAT(Probe::TakeJournal(), Contains("b.frame"));
}

TEST_F(Hooks, OnDestroyMayDestroyAndCreateMore) {
  const Ref<Node> other = Spawn("{name: other, Probe: }");
  Probe::On("b.destroy", [&](Probe& b) {
    Destroy(other);
    // Created below a doomed node, it goes down with it, whereas the one at the top of the scene
    // survives.
    Node::Create("late", b.GetNode()).Add<Probe>();
    Node::Create("heir");
  });
  Destroy(Spawn(kFamily));
  RunFrames();
  EXPECT_FALSE(other);
  EXPECT_FALSE(Scenes::Find("late"));
  EXPECT_TRUE(Scenes::Find("heir"));
}

TEST_F(Hooks, AMistakeIsLoggedOnceWithItsPathAndTheFrameGoesOn) {
  Spawn(kFamily);
  Probe::On("b.frame", [](Probe& b) { b.target->SetActive(false); });
  RunFrames(3);
  // Every one of the 3 failures is counted, but the repeated message is logged just once.
  EXPECT_EQ(Faults::Count(), 3);
  EXPECT_EQ(CountLogged("Probe on a/b"), 1);
  EXPECT_THAT(Probe::TakeJournal(), Contains("c.frame").Times(3));
  ExpectFault("missing or destroyed");
}

TEST_F(Hooks, ALongStallIsNotCaughtUp) {
  Spawn("{name: a, Probe: }");
  application->Frame(60);
  // The 60 seconds are cut to 0.1, which is 5 steps of 0.02.
  EXPECT_THAT(Probe::TakeJournal(), Contains("a.step").Times(5));
  EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
}

class SceneLoading : public ProbeTest {
 protected:
  // The content and start-up settings must be in place before the application launches, which has
  // happened by the time a test body runs.
  SceneLoading() {
    WriteContent("Scenes/One.yaml", "children: [{name: one, Probe: }, {name: kept, Probe: }]");
    WriteContent("Scenes/Two.yaml", "children: [{name: two, Probe: }]");
    game.firstScene = "One";
    game.startUpHooks = {[] { Scenes::Find("one")->Get<Probe>()->Note("launch"); }};
  }
};

TEST_F(SceneLoading, StartUpHooksRunBetweenCreationAndTheFirstFrame) {
  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("one.create", "one.enable", "kept.create", "kept.enable", "one.launch"));
}

TEST_F(SceneLoading, ASceneCanBeReplacedFromInsideOneOfItsOwnHooks) {
  Scenes::Find("kept")->KeepAcrossScenes();
  Probe& kept = *Scenes::Find("kept")->Get<Probe>();
  Scenes::Unloaded().Connect([&](const std::string& name) { kept.Note("unloaded " + name); });
  Scenes::ActiveChanged().Connect([&](const std::string& from, const std::string& to) { kept.Note(from + ">" + to); });
  Probe::On("one.frame", [](Probe& one) {
    // Drops the entries up to here, leaving those of the replacement itself.
    Probe::TakeJournal();
    Scenes::Load("Two");
    one.Note("still here");
  });
  application->Frame(0);

  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("one.disable", "one.destroy", "kept.unloaded One", "kept.One>Two", "two.create", "two.enable",
                          "one.still here", "kept.frame", "two.start", "kept.late", "two.late"));
}

TEST_F(SceneLoading, AnAsynchronousLoadFinishesInTheNextFrameAndAMissingSceneChangesNothing) {
  const auto load = Scenes::LoadAsync("Two");
  EXPECT_FALSE(load->done);
  RunFrames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Scenes::ActiveName(), "Two");

  Probe::TakeJournal();
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  ExpectFault("Nowhere");
  EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
  EXPECT_THAT(Scenes::ActiveName(), Not("Nowhere"));
}

}  // namespace
}  // namespace kerflop
