/*
 * Checks that a relaunch clears nodes, state and clock while random numbers start over from the
 * same seed, and that signals cope with listeners that die, throw or change the list during a
 * call.
 */
#include <set>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using Launches = EngineTest;

struct Counter {
  int value = 0;
};

TEST_F(Launches, ShareNothingButTheSeed) {
  const Ref<Node> node = Node::Create("old");
  const auto firstDraw = Random::Source().Next();
  Launch::State<Counter>().value = 7;
  RunSeconds(2.5f);
  EXPECT_EQ(Time::UtcSeconds(), *options.utc + 2);

  Relaunch();
  EXPECT_FALSE(node);
  EXPECT_EQ(Launch::State<Counter>().value, 0);
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_EQ(Random::Source().Next(), firstDraw);
}

TEST_F(Launches, WholeRandomNumbersLeaveOutTheUpperEnd) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its bound instead of failing.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

using Signals = EngineTest;

TEST_F(Signals, SkipDeadOwnersAndSurviveListenersThatThrowOrConnect) {
  Signal<int> signal;
  std::vector<int> heard;
  Node& owner = Node::Create("owner");
  signal.Connect(owner, [&](int) { heard.push_back(-1); });
  // Clearing during the first Emit does not keep the last listener from hearing 1, and the one
  // connected here must wait for the second, where it adds 2 * 10 = 20. Heard too early, it would
  // add 10.
  signal.Connect([&](int) {
    signal.Clear();
    signal.Connect([&](int value) { heard.push_back(value * 10); });
    throw std::runtime_error("oops");
  });
  signal.Connect([&](int value) { heard.push_back(value); });
  Destroy(owner);

  signal.Emit(1);
  signal.Emit(2);
  EXPECT_THAT(heard, testing::ElementsAre(1, 20));
  ExpectFault("oops");
}

}  // namespace
}  // namespace kerflop
