#pragma once

#include "game/environment/pools/node_pool.h"

namespace kerflop::inline BrimoFramework {

/// Pools for any template, whose copies come placed, active and numbered. The end of a run does not clear them.
class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = NodePool::DEFAULT_POOL_SIZE;

  /// A pool that numbers its copies and remembers the one that it handed out last.
  class Pool;
  using PoolMember = NodePool::Member<Pool>;

  static void Init(Ref<Node> pattern, int quantity = DEFAULT_POOL_SIZE);

  /// Empty for no template.
  static Ref<Node> Spawn(Ref<Node> pattern, Vec3 position, float rotation = 0);

  /// Hands a copy back; again, it does nothing. A node that is not from these pools is destroyed.
  static void Despawn(Node& object, bool force = false);

  /// Leaves at least that many copies free.
  static void Preload(Ref<Node> pattern, int quantity);

  /// Empty once any copy of that template has come back.
  static Ref<Node> GetLastActiveobj(Ref<Node> pattern);
};

}  // namespace kerflop::inline BrimoFramework
