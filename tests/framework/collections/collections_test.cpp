/*
 * Exercises small collection helpers: branches that tolerate absent objects, random picks,
 * clamping, a ring queue that can be peeked from both ends, and a tree of prefix sums. The
 * extension tests run on the engine fixture because one of them needs a node that can be
 * destroyed. The queue and tree tests work on plain integers and lean on the edges: a full ring,
 * empty containers and indexes at the limits of int.
 */
#include <climits>
#include <set>

#include "framework/collections/common_extension.h"
#include "framework/collections/fenwick_tree.h"
#include "framework/collections/peekable_queue.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using CommonExtensions = EngineTest;

TEST_F(CommonExtensions, ADestroyedObjectCountsAsAbsent) {
  const Ref<Node> node = Spawn("name: box");
  std::vector<std::string> calls;
  // Runs once with a live node and once with a destroyed one. IfNotNull hands its subject back, so
  // the chained IfNull stays silent on the first pass and records "absent" on the second. The two
  // empty functions must be accepted in both states.
  const auto branch = [&] {
    const auto same = CommonExtension::IfNotNull(node, [&](Node& found) { calls.push_back(found.name); });
    CommonExtension::IfNull(same, [&] { calls.emplace_back("absent"); });
    CommonExtension::IfNotNull(node, [&] { calls.emplace_back("present"); });
    CommonExtension::IfNotNull(node, std::function<void()>());
    CommonExtension::IfNull(node, std::function<void()>());
  };
  branch();
  Destroy(*node);
  RunFrames();
  branch();
  EXPECT_THAT(calls, ElementsAre("box", "present", "absent"));
}

TEST_F(CommonExtensions, DrawsEveryItemAndNoneFromAnEmptyList) {
  const int items[] = {4, 5, 6};
  std::set<int> drawn;
  // A hundred even draws from three items miss one of them with a chance of roughly 1 in 10^17, so
  // the test is random but does not flicker.
  for (int i = 0; i < 100; ++i) drawn.insert(CommonExtension::RandomItem(items).value());
  EXPECT_THAT(drawn, ElementsAre(4, 5, 6));
  EXPECT_FALSE(CommonExtension::RandomItem(std::vector<int>()));
}

TEST_F(CommonExtensions, ClampsSearchesAndConfigures) {
  EXPECT_EQ(CommonExtension::CutOffInclusive(5, 10, 0), 5);
  // The bounds may come in either order: 10, 0 and 0, 10 describe the same range.
  EXPECT_EQ(CommonExtension::CutOffInclusive(-3, 10, 0), 0);
  EXPECT_EQ(CommonExtension::CutOffInclusive(12.5f, 0, 10), 10);
  EXPECT_TRUE(CommonExtension::IsInSet(2, {1, 2}));
  EXPECT_FALSE(CommonExtension::IsInSet(3, std::vector{1, 2}));
  EXPECT_EQ(CommonExtension::PassTo(std::string("a"), [](std::string& text) { text += 'b'; }), "ab");
}

TEST(PeekableQueue, KeepsItsOrderWhenAWrappedRingGrows) {
  PeekableQueue<int> queue(4);
  // After 1 and 2 leave, the queue holds 3, 4, 5, 6 when 7 arrives, one more than four slots take,
  // so the capacity has doubled to 8. Copying the slots in storage order instead of queue order
  // would break the peeks below.
  for (const int value : {1, 2, 3, 4}) queue.Enqueue(value);
  queue.Dequeue();
  queue.Dequeue();
  for (const int value : {5, 6, 7}) EXPECT_TRUE(queue.Enqueue(value));

  EXPECT_EQ(queue.capacity(), 8);
  ASSERT_EQ(queue.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(queue.PeekOldestOnwardsAt(i), 3 + i);
    EXPECT_EQ(queue.PeekLatestBackwardsAt(i), 7 - i);
  }
}

TEST(PeekableQueue, AnIndexOutsideGivesNoneOrTheClosest) {
  PeekableQueue<int> queue(0);
  EXPECT_EQ(queue.capacity(), 1024);
  EXPECT_FALSE(queue.Dequeue());
  EXPECT_FALSE(queue.PeekOldestOnwardsAt(0, true));

  for (const int value : {1, 2, 3}) queue.Enqueue(value);
  EXPECT_EQ(queue.PeekOldestOnwardsAt(10, true), 3);
  EXPECT_EQ(queue.PeekLatestBackwardsAt(10, true), 1);
  // The flag is true just for the negative indexes: they give nothing even when the closest item
  // is asked for. With three items, 3 is the first index past the end.
  for (const int index : {INT_MIN, -1, 3, INT_MAX}) {
    EXPECT_FALSE(queue.PeekOldestOnwardsAt(index, index < 0)) << index;
    EXPECT_FALSE(queue.PeekLatestBackwardsAt(index, index < 0)) << index;
  }
}

TEST(FenwickTree, SumsPrefixesAndIgnoresPositionsOutside) {
  FenwickTree tree(6);
  tree.Update(0, 5);
  tree.Update(3, 2);
  tree.Update(5, -1);
  for (const int outside : {INT_MIN, -2, -1, 6, INT_MAX}) {
    tree.Update(outside, 100);
    EXPECT_FALSE(tree.Get(outside)) << outside;
  }
  // Get(x) sums positions 0 to x inclusive: 5 from position 0, 7 once the 2 at position 3 joins, 6
  // after the -1 at position 5. The ignored updates of 100 would show up here.
  const std::array sums{5, 5, 5, 7, 7, 6};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(tree.Get(x), sums[x]);
}

}  // namespace
}  // namespace kerflop
