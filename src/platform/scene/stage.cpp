/*
 * Drives the life of nodes and components. Changes to the tree first update the inherited flags,
 * and `Refresh` then calls the hooks that bring each component in line with them. Enabled
 * components are listed for their start and for the recurring hooks they want. Destruction goes in
 * stages: dooming sets flags, retiring runs the last hooks, burying makes handles false, and
 * `FreeDestroyed` releases the memory.
 */
#include "platform/scene/stage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/launch.h"

namespace kerflop {

Stage::Stage() : root(Node::MakeDetached("")) {
  // The root has no parent to inherit from; this flag makes `RefreshFlags` treat it as active.
  root->isStageRoot = true;
  root->active = true;
}

Stage& Stage::Get() { return Launch::State<Stage>(); }

// Hooks may change any part of the tree, so every walk that calls them goes over a snapshot of handles.
template <class Visit>
void Stage::VisitComponents(Node& subtree, Visit visit) {
  // Walks can nest, so each uses the part of the stack above `begin`. If an outer walk holds
  // entries 0 to 4, one started by its hook uses 5 and up and cuts the stack back to 5.
  const std::size_t begin = visiting.size();
  PushComponents(subtree);
  for (std::size_t i = begin, end = visiting.size(); i < end; ++i) {
    // Looked up by index each time, as a nested walk may reallocate the stack. Components
    // destroyed since the snapshot give null.
    if (Component* component = visiting[i].Get()) visit(*component);
  }
  visiting.resize(begin);
}

void Stage::PushComponents(Node& subtree) {
  for (const auto& component : subtree.components) visiting.emplace_back(*component);
  for (const auto& child : subtree.children) PushComponents(*child);
}

void Stage::RunPendingStarts() {
  // What a start hook creates joins the list, and starts in the same pass.
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = pendingStarts[i].Get();
    // One that is not running is dropped here and listed again by `Enlist` when it is next
    // enabled. A component listed twice starts once, since its phase is no longer `Created` the
    // second time.
    if (!component || component->phase != Component::LifePhase::Created || !component->running ||
        component->IsDoomed()) {
      continue;
    }
    component->phase = Component::LifePhase::Started;
    component->CheckLifecycle();
    Guarded(component, [component] { component->onStart(); });
  }
  pendingStarts.clear();
}

void Stage::RunTick(TickList& tick) {
  auto& list = tick.components;
  std::size_t kept = 0;
  // Compacts the list while walking it. The size is read anew each time, so components that a hook
  // adds are reached in this pass, but those not yet started keep their place without a call.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (!component->running || !(component->wantedTicks & tick.bit)) {
      // The bit mirrors membership of the list; unless it is cleared, `Enlist` would not add the
      // component again.
      component->listedTicks &= ~tick.bit;
      continue;
    }
    list[kept++] = list[i];
    if (component->phase == Component::LifePhase::Started && !component->IsDoomed())
      Guarded(component, [&] { (component->*tick.hook)(); });
  }
  list.resize(kept);
}

void Stage::BroadcastFocus(bool hasFocus) {
  VisitComponents(*root, [hasFocus](Component& component) {
    if (component.running && !component.IsDoomed()) Guarded(&component, [&] { component.onFocus(hasFocus); });
  });
}

Node& Stage::Insert(std::unique_ptr<Node> tree, const Placement& placement) {
  Node& node = (placement.parent ? *placement.parent : *root).Adopt(std::move(tree));
  // The node needs its parent first, as these are world values, and its pose before `Refresh`, so
  // that `onCreate` sees it in place.
  if (placement.position) node.SetPosition3(*placement.position);
  if (placement.rotation) node.SetRotation(*placement.rotation);
  Refresh(node);
  return node;
}

void Stage::InsertChildren(std::unique_ptr<Node> tree) {
  for (auto& child : tree->children) root->Adopt(std::move(child));
  // Visits the kept nodes too, but components already in line get no hook.
  Refresh(*root);
}

void Stage::Refresh(Node& node) {
  RefreshFlags(node);
  VisitComponents(node, [this](Component& component) { Refresh(component); });
}

void Stage::RefreshFlags(Node& node) {
  const bool active = node.isStageRoot || (node.activeSelf && node.parent && node.parent->active);
  // Only the change from active to inactive stops routines, and it does so before any `onDisable`
  // is called.
  if (std::exchange(node.active, active) && !active) {
    for (const auto& component : node.components) component->StopAllRoutines();
  }
  node.doomed = node.doomedSelf || (node.parent && node.parent->doomed);
  for (const auto& child : node.children) RefreshFlags(*child);
}

// Works from the flags as they are now, so it does no harm when a hook has already brought the component in line.
void Stage::Refresh(Component& component) {
  using LifePhase = Component::LifePhase;
  // While `onCreate` runs, a nested call must not enable the component early; the outer call does
  // that once the hook returns.
  if (component.phase == LifePhase::Retired || component.phase == LifePhase::Creating) return;

  if (component.phase == LifePhase::Unborn && component.owner->active && !component.IsDoomed()) {
    component.phase = LifePhase::Creating;
    Guarded(&component, [&] { component.onCreate(); });
    // A hook inside may have retired it already.
    if (component.phase == LifePhase::Creating) component.phase = LifePhase::Created;
  }

  // Worked out after `onCreate`, which may have switched the component or its node off.
  const bool shouldRun = component.IsLive() && component.enabled && component.owner->active;
  if (shouldRun && !component.running && !component.IsDoomed()) {
    // Set before the hook, so that a nested refresh does not call `onEnable` a second time.
    component.running = true;
    component.CheckLifecycle();
    Enlist(component);
    Guarded(&component, [&] { component.onEnable(); });
  } else if (!shouldRun && component.running) {
    // Doomed components get here too, as being doomed bars only the enabling.
    component.running = false;
    Guarded(&component, [&] { component.onDisable(); });
  }
  component.CheckLifecycle();
}

void Stage::Enlist(Component& component) {
  if (component.phase != Component::LifePhase::Started) pendingStarts.emplace_back(component);
  for (TickList* tick : {&physicsStepTick, &frameTick, &lateFrameTick}) {
    // Picks ticks that are wanted but not yet listed: one that wants the frame and late frame
    // hooks and is already listed for the first joins only the second list.
    if (component.wantedTicks & ~component.listedTicks & tick->bit) tick->components.emplace_back(component);
  }
  component.listedTicks |= component.wantedTicks;
}

void Stage::AnnounceReparent(Node& node) {
  // The tree has changed by now, but the flags still hold their values from before the move.
  const bool wasActive = node.active;
  const bool wasDoomed = node.doomed;
  RefreshFlags(node);
  const bool changed = node.active != wasActive || node.doomed != wasDoomed;
  VisitComponents(node, [this, changed](Component& component) {
    if (component.IsLive()) Guarded(&component, [&] { component.onReparent(); });
    if (changed) Refresh(component);
  });
}

void Stage::Doom(Node& node) {
  if (node.doomedSelf || !Ref(node)) return;
  if (!node.IsAtOrBelow(*root)) throw std::logic_error("the template '" + node.Path() + "' cannot be destroyed");
  node.doomedSelf = true;
  // Marks the whole subtree as doomed but leaves it active, so its components run on until they
  // are retired.
  RefreshFlags(node);
  doomedNodes.emplace_back(node);
}

void Stage::Doom(Component& component) {
  if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void Stage::DestroyDoomed() {
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    // The lists are emptied before the hooks run; what those doom is collected afresh and handled
    // in the next round.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Retire(*component);
      // Checked again because a hook may have loaded another scene, which buries the component
      // along with its node.
      if (component) Bury(*component);
    }
    DestroyNow(std::exchange(doomedNodes, {}));
  }
}

void Stage::Clear(Sweep sweep) {
  // The hooks of a scene that is going may leave new nodes behind. Those go too, unless they never stop coming.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    auto nodes = root->Children();
    std::erase_if(nodes, [sweep](const Ref<Node>& node) { return node->persistent && sweep == Sweep::Scene; });
    if (nodes.empty()) return;
    for (const Ref<Node>& node : nodes) Doom(*node);
    // `Doom` has also queued these nodes for `DestroyDoomed`, which will find their handles false
    // and pass over them.
    DestroyNow(nodes);
  }
}

// Every hook runs before any handle turns false, so the doomed can still talk to each other.
void Stage::DestroyNow(const std::vector<Ref<Node>>& nodes) {
  // Repeats until a round retires no created component, since a hook may move further nodes into a
  // doomed tree.
  for (bool hooksRan = true; std::exchange(hooksRan, false);) {
    for (const Ref<Node>& node : nodes) {
      if (node) VisitComponents(*node, [&](Component& component) { hooksRan |= Retire(component); });
    }
  }
  for (const Ref<Node>& node : nodes) {
    // If a parent and its child are both listed, burying the parent first expires the child, which
    // is then skipped.
    if (node) Bury(*node);
  }
}

bool Stage::Retire(Component& component) {
  using LifePhase = Component::LifePhase;
  // Also spares components whose node a hook has moved out of the doomed tree.
  if (component.phase == LifePhase::Retired || !component.IsDoomed()) return false;
  const bool created = component.phase != LifePhase::Unborn;
  // Set before the hooks, so that nested calls to `Refresh` or `Retire` leave the component alone.
  component.phase = LifePhase::Retired;
  component.doomed = true;
  if (std::exchange(component.running, false)) Guarded(&component, [&] { component.onDisable(); });
  component.CheckLifecycle();
  // A component that never had `onCreate` gets no `onDestroy` either.
  if (created) Guarded(&component, [&] { component.onDestroy(); });
  return created;
}

void Stage::Bury(Node& node) {
  // Only ownership moves, so `node` stays valid for the next line and for callers until
  // `FreeDestroyed`.
  graveyard.push_back(node.Detach());
  ExpireTree(node);
}

void Stage::Bury(Component& component) {
  auto& siblings = component.owner->components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.Expire();
  // Moving the pointer out first keeps `erase` from freeing the component, which may still be in
  // use further up the stack.
  graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

void Stage::ExpireTree(Node& node) {
  node.active = false;
  node.Expire();
  for (const auto& component : node.components) component->Expire();
  for (const auto& child : node.children) ExpireTree(*child);
}

void Stage::FreeDestroyed() {
  // Comes first because destroying a routine runs the destructors of its locals, which may still
  // reach into its owner's memory.
  routines.DropEnded();
  graveyard.clear();
}

void Stage::NumberHierarchy() {
  if (std::exchange(hierarchyChanged, false)) Number(*root, 0);
}

// Numbers a node before its children and returns the next free rank: a root at 0 with children A
// and B, where A has one child, gives A 1, that child 2 and B 3.
int Stage::Number(Node& node, int next) {
  node.hierarchyOrder = next++;
  for (const auto& child : node.children) next = Number(*child, next);
  return next;
}

}  // namespace kerflop
