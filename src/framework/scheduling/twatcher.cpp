/*
 * Keeps a map from key to carried node on the sole watcher, which itself stays across scenes once
 * it has claimed the instance. A dead entry counts as free, so a key can be used again after its
 * node is destroyed.
 */
#include "framework/scheduling/twatcher.h"

#include "framework/core/supporter.h"

namespace kerflop::inline Lumenkit {

void TWatcher::onCreate() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

bool TWatcher::CarryOrDestroyMe(std::string_view key, Node& t) {
  if (!IsAlive(CheckInstance().myChildren[std::string(key)])) return CarryMeAndDestroyOthers(key, t);
  Destroy(t);
  return false;
}

bool TWatcher::CarryMeAndDestroyOthers(std::string_view key, Node& t) {
  const Ref<Node> other = std::exchange(CheckInstance().myChildren[std::string(key)], t);
  // Carrying the same node again under its key must not destroy it, hence the comparison.
  if (other.Get() != &t) Destroy(other);
  t.SetParent({});
  t.KeepAcrossScenes();
  return true;
}

Ref<Node> TWatcher::GetCarriedTransform(std::string_view key) {
  const auto& carried = CheckInstance().myChildren;
  const auto found = carried.find(key);
  return found == carried.end() || Supporter::IsStrNull(key) ? nullptr : found->second;
}

}  // namespace kerflop::inline Lumenkit
