/*
 * Covers the two object pools and the components that hand copies back by themselves. Both pools
 * keep returned copies and give out the latest first, making a new one only when none is left. A
 * copy must go back to the pool it came from, since another pool destroys it. The named templates
 * of PoolManager also need its component in the scene.
 */
#include "game/environment/pools/pool_manager.h"
#include "game/environment/pools/simple_pool.h"
#include "game/environment/pools/templates_mgr.h"
#include "game/environment/prop_base.h"
#include "platform/core/clock.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class Pools : public GameTest {
 protected:
  using enum PoolManager::TemplateName;

  // The template is written as content first, because Templates::Load finds it by name.
  Ref<Node> Pattern(const std::string& name, std::string_view yaml = "{}") {
    WriteContent(name + ".yaml", yaml);
    return Templates::Load(name);
  }
};

TEST_F(Pools, TheLastCopyBackIsTheFirstOutAndNeverGoesToTwoUsers) {
  const Ref<Node> pattern = Pattern("Pellet");
  const Ref<Node> first = PoolManager::Spawn(pattern);
  const Ref<Node> second = PoolManager::Spawn(pattern);
  PoolManager::Despawn(*first);
  PoolManager::Despawn(*second);
  // Both are in the pool already, so handing them back again must neither store them twice nor
  // change their order. Spawn then gives second, the last one stored, and after it first.
  PoolManager::Despawn(*first);
  PoolManager::Despawn(*second, true);

  EXPECT_EQ(PoolManager::Spawn(pattern), second);
  EXPECT_EQ(PoolManager::Spawn(pattern), first);
  // This Spawn leaves showing the copy to the caller.
  EXPECT_FALSE(first->IsActive());
  EXPECT_THAT(PoolManager::Spawn(pattern), testing::Not(testing::AnyOf(first, second)));

  // The copy is out but was never shown, and it still has to return to the pool.
  PoolManager::Despawn(*first, true);
  EXPECT_EQ(PoolManager::Spawn(pattern), first);
}

TEST_F(Pools, ANamedTemplateIsSpawnedAtAPoseUntilTheRunClearsIt) {
  Pattern("Environment/Props/Bullet/Ak47MBullet", "{tag: Round, position: [0, 0, -2]}");
  // There is no PoolManager in the scene yet, so the name leads to no template.
  EXPECT_FALSE(PoolManager::SpawnAt(Ak47Bullet, {1, 2}));
  Spawn("PoolManager:");
  // Only one manager may exist, and the later one is removed.
  EXPECT_TRUE(Spawn("PoolManager:").IsDoomed());

  const Ref<Node> bullet = PoolManager::SpawnAt(Ak47Bullet, {1, 2});
  EXPECT_EQ(bullet->tag, "Round");
  PoolManager::Despawn(*bullet);
  EXPECT_EQ(PoolManager::SpawnAt(Ak47Bullet, {3, 4}, 90), bullet);
  EXPECT_TRUE(bullet->IsActive());
  // The given position has no depth, so the template's -2 stays.
  EXPECT_EQ(bullet->Position3(), Vec3(3, 4, -2));
  EXPECT_EQ(bullet->Rotation(), 90);

  const Ref<Node> spare = PoolManager::SpawnAt(Ak47Bullet, {});
  PoolManager::Despawn(*spare);
  // One copy is in the pool at this point and the other is in use. Neither may survive: the bullet
  // handed back after the clearing is not stocked again, and the next spawn makes a fresh copy.
  PropBase::ClearBulletAndEffectPool();
  PoolManager::Despawn(*bullet);
  const Ref<Node> fresh = PoolManager::SpawnAt(Ak47Bullet, {});
  RunFrames();
  EXPECT_FALSE(bullet);
  EXPECT_FALSE(spare);
  EXPECT_TRUE(fresh);
}

TEST_F(Pools, RecordsOfDestroyedCopiesAreDropped) {
  NodePool pool(*Pattern("Pellet"));
  for (int run = 0; run < 5; ++run) {
    Destroy(pool.Grow());
    RunFrames();
  }
  // Growing the pool drops the records of copies destroyed earlier. The last copy's record remains
  // because nothing has grown the pool since.
  EXPECT_EQ(pool.RecordCount(), 1);
}

TEST_F(Pools, NoTemplateSpawnsNothingAndAStrangerIsDestroyed) {
  EXPECT_FALSE(PoolManager::Spawn({}));
  EXPECT_FALSE(SimplePool::Spawn({}, {}));
  EXPECT_FALSE(SimplePool::GetLastActiveobj({}));

  const Ref<Node> pattern = Pattern("Pellet");
  // One copy comes from each pool, and each is then handed to the other pool.
  const Ref<Node> strangers[] = {SimplePool::Spawn(pattern, {}), PoolManager::Spawn(pattern)};
  PoolManager::Despawn(*strangers[0]);
  SimplePool::Despawn(*strangers[1]);
  RunFrames();
  EXPECT_FALSE(strangers[0]);
  EXPECT_FALSE(strangers[1]);
  EXPECT_EQ(CountLogged("Object 'Pellet' wasn't spawned from a pool. Destroying it instead."), 1);
}

TEST_F(Pools, TheSimplePoolNumbersOnlyNewCopies) {
  Pattern("Effects/MeteorExplosion");
  const Ref<Node> pattern = TemplatesMgr::GetTemplate(TemplateName::MeteorExplosion);
  // Preloading makes numbers 1 and 2. The latest is given out first, so (2) comes before (1), and
  // only the third spawn makes a new copy, (3).
  SimplePool::Preload(pattern, 2);
  const Ref<Node> second = SimplePool::Spawn(pattern, {1, 2, 3}, 45);
  EXPECT_EQ(second->name, "MeteorExplosion (2)");
  EXPECT_EQ(second->Position3(), Vec3(1, 2, 3));
  EXPECT_TRUE(second->IsActive());
  EXPECT_EQ(SimplePool::Spawn(pattern, {})->name, "MeteorExplosion (1)");
  EXPECT_EQ(SimplePool::Spawn(pattern, {})->name, "MeteorExplosion (3)");
  EXPECT_EQ(SimplePool::GetLastActiveobj(pattern)->name, "MeteorExplosion (3)");
  SimplePool::Despawn(*second);
  // After a despawn there is no last active copy, even though (3) is still out.
  EXPECT_FALSE(SimplePool::GetLastActiveobj(pattern));
}

TEST_F(Pools, EffectsComeBackByThemselvesOnTheirOwnClocks) {
  const auto spawn = [&](const std::string& name, std::string_view yaml) {
    return SimplePool::Spawn(Pattern(name, yaml), {});
  };
  // At half speed, 1.5 s of running is 0.75 s on the scaled clock, and 2.5 s is 1.25 s. A delay of
  // 1 has then passed for the real clock at the first check and for the scaled clock only at the
  // second.
  Time::SetScale(0.5f);
  const Ref<Node> real = spawn("Real", "AutoDeSpawn: {timeDelay: 1, ignoreTimescale: true}");
  const Ref<Node> slowed = spawn("Slowed", "AutoDeSpawn: {timeDelay: 1}");
  const Ref<Node> restarted = spawn("Restarted", "AutoDeSpawn: {timeDelay: 1}");
  const Ref<Node> kept = spawn("Kept", "AutoDeSpawn: {timeDelay: 1, probalityNoDespawn: 0.01}");
  const Ref<Node> sparksPattern = Pattern("Sparks", "{ParticleEffect: {lifetime: [0.2, 1]}, ParticleDesSpawn: }");
  const Ref<Node> sparks = PoolManager::Spawn(sparksPattern);

  RunSeconds(1.5f);
  EXPECT_FALSE(real->IsActive());
  EXPECT_TRUE(slowed->IsActive());
  EXPECT_TRUE(sparks->IsActive());
  restarted->SetActive(false);
  // Showing it again restarts its delay. At the last check only 0.5 s of scaled time has passed
  // since.
  restarted->SetActive(true);

  RunSeconds(1);
  EXPECT_FALSE(slowed->IsActive());
  EXPECT_TRUE(restarted->IsActive());
  EXPECT_TRUE(kept->IsActive());
  // Getting the same copy back proves that it returned to the pool when its last particle, at most
  // 1 s old, had died.
  EXPECT_EQ(PoolManager::Spawn(sparksPattern), sparks);
}

TEST_F(Pools, DirtIsStockedButHidden) {
  Pattern("Speck");
  const Node& generator = Spawn("DirtGenerator: {templates: [{template: Speck}, {template: Speck}]}");
  RunFrames();
  // The two entries share a stock of 200, which is made up front and stays hidden until needed.
  ASSERT_EQ(generator.ChildCount(), 200);
  EXPECT_FALSE(generator.Child(0).IsActive());
}

}  // namespace
}  // namespace kerflop
