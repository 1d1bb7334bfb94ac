/*
 * Keeps one pool per template in launch-wide state. A spawn finds its pool by the template, while
 * a return finds it through the `PoolMember` that growing put on the copy, so `Despawn` needs
 * nothing but the node.
 */
#include "game/environment/pools/simple_pool.h"

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace kerflop::inline BrimoFramework {

class SimplePool::Pool : public NodePool {
 public:
  using NodePool::NodePool;

  Node& Spawn(Vec3 position, float rotation) {
    const Ref<Node> used = TakeFree();
    // A used copy is still inactive while it is moved below. Activating it first would wake it at
    // its old place.
    Node& object = used ? *used : GrowNumbered({.position = position, .rotation = rotation});
    lastObjectActive = object;
    object.SetPosition3(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return object;
  }

  void Despawn(Node& object, bool force) {
    if (Return(object, force)) lastObjectActive = nullptr;
  }

  Ref<Node> LastObjectActive() const { return lastObjectActive; }

 private:
  Node& GrowNumbered(const Placement& placement) {
    Node& copy = Grow(placement);
    // The number counts copies grown, not spawns: the first two are "Name (1)" and "Name (2)", and
    // a reused copy keeps its own.
    copy.name = fmt::format("{} ({})", Pattern()->name, nextId++);
    copy.Add<PoolMember>().myPool = this;
    return copy;
  }

  int nextId = 1;
  Ref<Node> lastObjectActive;
};

namespace {

PoolTable<SimplePool::Pool>& pools() { return Launch::State<PoolTable<SimplePool::Pool>>(); }

}  // namespace

void SimplePool::Init(Ref<Node> pattern, int quantity) {
  if (pattern) pools().Of(*pattern, quantity);
}

Ref<Node> SimplePool::Spawn(Ref<Node> pattern, Vec3 position, float rotation) {
  if (!pattern) return {};
  return pools().Of(*pattern).Spawn(position, rotation);
}

void SimplePool::Despawn(Node& object, bool force) {
  const Ref<PoolMember> member = object.Get<PoolMember>();
  if (member && member->myPool) return member->myPool->Despawn(object, force);
  Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.name);
  Destroy(object);
}

void SimplePool::Preload(Ref<Node> pattern, int quantity) {
  if (!pattern) return;
  Init(pattern, quantity);
  std::vector<Ref<Node>> copies(std::max(quantity, 0));
  // All copies are taken before one goes back. Returning each at once would hand out the same copy
  // again and leave just one free.
  for (Ref<Node>& copy : copies) copy = Spawn(pattern, Vec3(0));
  for (const Ref<Node>& copy : copies) Despawn(*copy);
}

Ref<Node> SimplePool::GetLastActiveobj(Ref<Node> pattern) {
  const Pool* pool = pools().Find(pattern);
  return pool ? pool->LastObjectActive() : nullptr;
}

}  // namespace kerflop::inline BrimoFramework
