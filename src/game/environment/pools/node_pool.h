#pragma once

#include <deque>
#include <vector>

#include "platform/scene/node.h"

namespace kerflop {

/// The copies of one template, to be used again and again. They belong to the scene, and the pool forgets those that
/// have been destroyed.
class NodePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 50;

  /// Marks a node as a copy from a `Pool`. Pools last for the launch.
  template <class Pool>
  class Member : public Component {
   public:
    Pool* myPool = nullptr;
  };

  /// `capacity` is room made in advance, not a limit.
  explicit NodePool(Node& poolPattern, int capacity = DEFAULT_POOL_SIZE);

  /// The copy that came back last, still inactive. Empty when none is free.
  Ref<Node> TakeFree();

  /// A new copy, as active as the template.
  Node& Grow(const Placement& placement = {});

  /// Deactivates the copy and counts it as free. One that is inactive already is left alone, unless forced.
  bool Return(Node& copy, bool force);

  void DestroyAll();

  const Ref<Node>& Pattern() const { return poolPattern; }
  int RecordCount() const { return static_cast<int>(total.size()); }

 private:
  Ref<Node> poolPattern;
  std::vector<Ref<Node>> inactive;
  std::vector<Ref<Node>> total;
};

/// The pools of one kind, by their templates.
template <class Pool>
class PoolTable {
 public:
  /// Makes the pool at the first call.
  Pool& Of(Node& pattern, int capacity = NodePool::DEFAULT_POOL_SIZE) {
    if (Pool* pool = Find(pattern)) return *pool;
    return pools.emplace_back(pattern, capacity);
  }

  Pool* Find(const Ref<Node>& pattern) {
    const auto found = std::ranges::find(pools, pattern, &Pool::Pattern);
    return found == pools.end() ? nullptr : &*found;
  }

  auto begin() { return pools.begin(); }
  auto end() { return pools.end(); }

 private:
  std::deque<Pool> pools;  ///< Members point at them, so they must not move.
};

}  // namespace kerflop
