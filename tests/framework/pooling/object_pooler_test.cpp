/*
 * Pools copies of a template under a key and draws them with Next(), checking which copy comes,
 * where it hangs in the scene and when it is destroyed. A key must be pooled before it is drawn
 * from, and pooling it again replaces its copies. Local pools end with their scene, while the
 * pools kept alive continue to answer to the keys returned at pooling.
 */
#include "framework/pooling/object_pooler.h"

#include "platform/scene/templates.h"
#include "support/scene_change_test.h"

namespace kerflop {
namespace {

class KeyedPool : public SceneChangeTest {
 protected:
  KeyedPool() { WriteContent("Pebble.yaml", "name: Pebble"); }

  static Ref<Node> Pebble() { return Templates::Load("Pebble"); }
  static Ref<Node> Next(std::string_view key) { return ObjectPooler::GetNextSceneObject(key); }
};

TEST_F(KeyedPool, HandsOutItsCopiesInTurnWhetherInUseOrNot) {
  Node& parent = Node::Create("parent");
  ObjectPooler::PoolUnderCustomTransform(Pebble(), "key", parent, 3);
  // Three copies and four draws: the fourth returns to child 0 although that copy is still active.
  for (const int index : {0, 1, 2, 0}) {
    const Ref<Node> copy = Next("key");
    EXPECT_EQ(copy.Get(), &parent.Child(index));
    copy->SetActive(true);
  }
  ObjectPooler::DisableAll("key");
  for (const Ref<Node>& copy : parent.Children()) EXPECT_FALSE(copy->IsActive());
  // Disabling the copies does not restart the turn; after 0, 1, 2, 0 comes child 1.
  EXPECT_EQ(Next("key").Get(), &parent.Child(1));
}

TEST_F(KeyedPool, PoolingAgainDestroysTheOldCopies) {
  ObjectPooler::PoolWithinScene(Pebble(), "key");
  const Ref<Node> inUse = Next("key");
  inUse->SetActive(true);
  ObjectPooler::PoolWithinScene(Pebble(), "key", 1);
  // The old copies are checked after a frame has run; by then the reference to the one in use
  // reads as null and the new copy is the sole child.
  RunFrames();
  EXPECT_FALSE(inUse);
  EXPECT_FALSE(Next("key")->IsActive());
  EXPECT_EQ(Scenes::Find("The Pooler")->ChildCount(), 1);
}

TEST_F(KeyedPool, OnlyAlwaysAliveCopiesOutliveTheScene) {
  const std::vector pebbles{Pebble(), Pebble()};
  const std::vector<std::string> kept = ObjectPooler::PoolAlwaysAlive(pebbles, 2);
  const std::vector<std::string> names{"local"};
  // Two templates with a single name give 2 copies, not 4: the template without a name is not
  // pooled.
  ObjectPooler::PoolWithinScene(pebbles, names, 2);
  EXPECT_EQ(Next("local")->Parent()->ChildCount(), 2);

  Scenes::Load("Second");
  // Both kept templates share one parent, hence 2 * 2 = 4 children.
  EXPECT_EQ(Next(kept.at(1))->Parent()->ChildCount(), 4);
  EXPECT_FALSE(Next("local"));
  // The copies behind this name went with the first scene; the call must cope with that, and the
  // name can be pooled again.
  ObjectPooler::DisableAll(names);

  ObjectPooler::PoolWithinScene(Pebble(), "local");
  EXPECT_EQ(Next("local")->Parent()->name, "The Pooler");
}

TEST_F(KeyedPool, BadArgumentsAreWarnedOf) {
  // Zero copies, a blank key and a null template are each refused before a pooler node is created.
  const std::string refused = ObjectPooler::PoolAlwaysAlive(Pebble(), 0);
  ObjectPooler::PoolWithinScene(Pebble(), " ");
  ObjectPooler::PoolWithinScene(Ref<Node>(), "key");
  EXPECT_EQ(CountLogged("ThePooler: Wrong pooling parameters. Service denied."), 3);
  EXPECT_FALSE(Scenes::Find("The Pooler"));

  // A refused call still returns a key that isn't empty: drawing from it logs a non-existent key,
  // whereas "" logs a null one.
  EXPECT_FALSE(Next(refused));
  EXPECT_FALSE(Next(""));
  EXPECT_EQ(CountLogged("Non-existent key passed"), 1);
  EXPECT_EQ(CountLogged("Null key passed"), 1);

  // A null parent is no refusal: it is warned of, and the copies are made without a parent under a
  // generated key of 16 characters.
  const std::string key = ObjectPooler::PoolUnderCustomTransform(Pebble(), nullptr, 5);
  EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9_]{16}"));
  EXPECT_FALSE(Next(key)->Parent());
  EXPECT_EQ(CountLogged("under a null Transform"), 1);
}

TEST_F(KeyedPool, AClientPoolsAtCreationOrAfterItsOrderInFrames) {
  // A negative order pools during Spawn, so the key works before any frame.
  Spawn("PoolerClient: {template: {template: Pebble}, order: -1, poolingKey: early, poolingType: LocalPool}");
  EXPECT_EQ(Next("early")->Parent()->name, "The Pooler");

  // With nothing else set, the client makes 20 copies under its own node, under the template's
  // name as key, in the third frame.
  Node& client = Spawn("PoolerClient: {template: {template: Pebble}, order: 2}");
  RunFrames(2);
  EXPECT_EQ(client.ChildCount(), 0);
  RunFrames();
  EXPECT_EQ(client.ChildCount(), 20);
  EXPECT_EQ(Next("Pebble").Get(), &client.Child(0));
}

}  // namespace
}  // namespace kerflop
