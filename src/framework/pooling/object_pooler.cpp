/*
 * Makes named pools of inactive node copies and hands the copies out in rotation. The public
 * pooling methods all end in the keyed `MakePool` and differ in the `FindParent` they pass, which
 * supplies a lasting root, a scene root or the caller's node. The pools and both roots live in one
 * `KeyedPools` state per launch. A key has to be pooled before `GetNextSceneObject` or
 * `DisableAll` can use it; until then they log a warning and do nothing more.
 */
#include "framework/pooling/object_pooler.h"

#include <algorithm>
#include <functional>
#include <map>

#include "framework/core/contemplator.h"
#include "framework/core/supporter.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr int kKeyLength = 16;
constexpr int kKeyDraws = 8;

// While there are copies, `next` is a valid index into them, so the list and the index have to be
// replaced together.
struct CopyRing {
  std::vector<Ref<Node>> copies;
  std::size_t next = 0;
};

// The two roots are separate because keeping a root across scenes applies to what hangs under it,
// and the scene's copies must not be kept.
struct KeyedPools {
  std::map<std::string, CopyRing, std::less<>> pools;
  Ref<Node> poolerAlwaysAliveTransform;
  Ref<Node> poolerWithinSceneTransform;
};

KeyedPools& State() { return Launch::State<KeyedPools>(); }

/// Asked only once the arguments have proved good, so that a refused pool makes no root.
using FindParent = std::function<Ref<Node>()>;

// Takes the stored reference itself, so that a root made here is found by the next call. A root
// that went away with its scene is replaced in the same manner.
Node& PoolerRoot(Ref<Node>& root) {
  if (!IsAlive(root)) root = Node::Create("The Pooler");
  return *root;
}

Ref<Node> SceneRoot() { return PoolerRoot(State().poolerWithinSceneTransform); }

Ref<Node> AlwaysAliveRoot() {
  Node& root = PoolerRoot(State().poolerAlwaysAliveTransform);
  // Repeated on each call, because `PoolerRoot` does not tell whether it has just made the root.
  root.KeepAcrossScenes();
  return root;
}

// The warning comes when the function is called, not when it is made, so it appears once for each
// pool that passes the parameter checks.
FindParent Under(Ref<Node> transform) {
  return [transform] {
    if (!transform) {
      Contemplator::W(
          "ObjectPooler was requested to pool under a null Transform. The operation still proceed; however, attention "
          "is needed.");
    }
    return transform;
  };
}

void MakePool(Ref<Node> original, std::string_view name, int count, const FindParent& findParent) {
  if (!original || Supporter::IsStrNull(name) || count <= 0) {
    Contemplator::W("ThePooler: Wrong pooling parameters. Service denied.");
    return;
  }
  const Ref<Node> parent = findParent();
  CopyRing& pool = State().pools[std::string(name)];
  // The entry is emptied before the old copies are destroyed, so code that runs during their
  // destruction cannot find them under this key. It also sets `next` back to 0.
  for (const Ref<Node>& copy : std::exchange(pool, {}).copies) Destroy(copy);
  for (int i = 0; i < count; ++i) {
    Node& copy = Instantiate(*original, {.parent = parent});
    copy.SetActive(false);
    pool.copies.emplace_back(copy);
  }
}

// The key comes back even if the pool was refused for a null original or a count below 1. Looking
// it up then finds no pool.
std::string MakePool(Ref<Node> original, int count, const FindParent& findParent) {
  std::string key = ObjectPooler::RandomPoolingKey();
  if (key.empty()) {
    Contemplator::W(R"(Cannot randomize a pooling key. No pooling has been done and an empty string ("") returned.)");
  } else {
    MakePool(original, key, count, findParent);
  }
  return key;
}

// Pairs by position up to the shorter list: three originals and two names make two pools. If a
// name occurs twice, the later pool replaces the earlier.
void MakePools(ObjectPooler::Originals originals, ObjectPooler::Names names, int count, const FindParent& findParent) {
  const std::size_t pairs = std::min(originals.size(), names.size());
  for (std::size_t i = 0; i < pairs; ++i) MakePool(originals[i], names[i], count, findParent);
}

// The keys match the originals by index, with an empty string where no free key was found.
std::vector<std::string> MakePools(ObjectPooler::Originals originals, int count, const FindParent& findParent) {
  std::vector<std::string> keys;
  for (const Ref<Node>& original : originals) keys.push_back(MakePool(original, count, findParent));
  return keys;
}

// The pointer stays good while other pools are added, since a `std::map` does not move its
// elements.
CopyRing* FindPool(std::string_view name) {
  if (Supporter::IsStrNull(name)) {
    Contemplator::W("Null key passed to the ObjectPooler. It is seriously important that this matter be fixed.");
    return nullptr;
  }
  if (const auto found = State().pools.find(name); found != State().pools.end()) return &found->second;
  Contemplator::W("Non-existent key passed to the ObjectPooler. It is seriously important that this matter be fixed.");
  return nullptr;
}

}  // namespace

void ObjectPooler::PoolAlwaysAlive(Ref<Node> original, std::string_view name, int count) {
  MakePool(original, name, count, AlwaysAliveRoot);
}
std::string ObjectPooler::PoolAlwaysAlive(Ref<Node> original, int count) {
  return MakePool(original, count, AlwaysAliveRoot);
}
void ObjectPooler::PoolAlwaysAlive(Originals originals, Names names, int countEach) {
  MakePools(originals, names, countEach, AlwaysAliveRoot);
}
std::vector<std::string> ObjectPooler::PoolAlwaysAlive(Originals originals, int countEach) {
  return MakePools(originals, countEach, AlwaysAliveRoot);
}

void ObjectPooler::PoolWithinScene(Ref<Node> original, std::string_view name, int count) {
  MakePool(original, name, count, SceneRoot);
}
std::string ObjectPooler::PoolWithinScene(Ref<Node> original, int count) {
  return MakePool(original, count, SceneRoot);
}
void ObjectPooler::PoolWithinScene(Originals originals, Names names, int countEach) {
  MakePools(originals, names, countEach, SceneRoot);
}
std::vector<std::string> ObjectPooler::PoolWithinScene(Originals originals, int countEach) {
  return MakePools(originals, countEach, SceneRoot);
}

void ObjectPooler::PoolUnderCustomTransform(Ref<Node> original, std::string_view name, Ref<Node> transform, int count) {
  MakePool(original, name, count, Under(transform));
}
std::string ObjectPooler::PoolUnderCustomTransform(Ref<Node> original, Ref<Node> transform, int count) {
  return MakePool(original, count, Under(transform));
}
void ObjectPooler::PoolUnderCustomTransform(Originals originals, Names names, Ref<Node> transform, int countEach) {
  MakePools(originals, names, countEach, Under(transform));
}
std::vector<std::string> ObjectPooler::PoolUnderCustomTransform(Originals originals, Ref<Node> transform,
                                                                int countEach) {
  return MakePools(originals, countEach, Under(transform));
}

// A key is only checked against the existing pools, not reserved; it counts as taken once
// something is pooled under it.
std::string ObjectPooler::RandomPoolingKey() {
  for (int draw = 0; draw < kKeyDraws; ++draw) {
    std::string key = Supporter::RandomString(kKeyLength, true, true, true, /*space=*/false, /*underscore=*/true);
    if (!State().pools.contains(key)) return key;
  }
  Contemplator::W(R"(Cannot randomize a pooling key. Empty string ("") returned.)");
  return {};
}

Ref<Node> ObjectPooler::GetNextSceneObject(std::string_view name) {
  CopyRing* pool = FindPool(name);
  if (!pool || pool->copies.empty()) return {};
  const Ref<Node> copy = pool->copies[pool->next];
  // The turn moves on even if this copy is dead, so a destroyed copy costs one empty result per
  // round. With three copies the order is 0, 1, 2, 0.
  pool->next = (pool->next + 1) % pool->copies.size();
  return IsAlive(copy) ? copy : nullptr;
}

void ObjectPooler::DisableAll(std::string_view name) {
  const CopyRing* pool = FindPool(name);
  if (!pool) return;
  // A copy's `onDisable` may pool under this key again, which replaces the list.
  const std::vector<Ref<Node>> copies = pool->copies;
  for (const Ref<Node>& copy : copies) {
    if (copy) copy->SetActive(false);
  }
}

void ObjectPooler::DisableAll(Names names) {
  for (const std::string& name : names) DisableAll(name);
}

}  // namespace kerflop::inline Lumenkit
