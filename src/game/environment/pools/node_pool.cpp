/*
 * Lends out copies of one template and takes them back. Grow records each copy in total, Return
 * lists it in inactive, and TakeFree pops it from there; a copy in use is therefore in total
 * alone.
 */
#include "game/environment/pools/node_pool.h"

namespace kerflop {

NodePool::NodePool(Node& poolPattern, int capacity) : poolPattern(poolPattern) {
  inactive.reserve(std::max(capacity, 0));
}

Ref<Node> NodePool::TakeFree() {
  while (!inactive.empty()) {
    const Ref<Node> copy = inactive.back();
    inactive.pop_back();
    if (IsAlive(copy)) return copy;
  }
  return {};
}

Node& NodePool::Grow(const Placement& placement) {
  // Copies destroyed elsewhere are dropped here, so total does not pile up dead references.
  std::erase_if(total, [](const Ref<Node>& copy) { return !IsAlive(copy); });
  Node& copy = Instantiate(*poolPattern, placement);
  total.emplace_back(copy);
  return copy;
}

bool NodePool::Return(Node& copy, bool force) {
  // An inactive copy is normally listed as free already, so a second return is refused.
  if (!copy.IsActiveSelf() && !force) return false;
  copy.SetActive(false);
  // Listed twice, it would be handed to two users at once.
  if (force) std::erase(inactive, Ref<Node>(copy));
  inactive.emplace_back(copy);
  return true;
}

void NodePool::DestroyAll() {
  for (const Ref<Node>& copy : total) Destroy(copy);
  total.clear();
  inactive.clear();
}

}  // namespace kerflop
