/*
 * Keeps the tree of nodes: creating, moving, ordering and finding them, and attaching components.
 * A parent owns its children through `unique_ptr`, and each child points back to its parent, so a
 * move is a `Detach` followed by an `Adopt` that together keep both sides in step. Top-level nodes
 * hang below a hidden stage root, which `Parent` does not reveal. Changes that others must know of
 * are passed to the `Stage`.
 */
#include "platform/scene/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/scene/layers.h"
#include "platform/scene/stage.h"

namespace kerflop {
namespace {

// Searches level by level below `top`, which is no candidate itself. An active match at any depth
// beats an inactive one, even a nearer one; the first inactive match is only the fallback. Below a
// doomed node nothing is searched.
Ref<Node> FindByName(const Node& top, std::string_view name) {
  Ref<Node> firstInactive;
  std::vector<const Node*> queue{&top};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Node& parent = *queue[next];
    for (int i = 0; i < parent.ChildCount(); ++i) {
      Node& child = parent.Child(i);
      if (child.IsDoomed()) continue;
      if (child.name == name && child.IsActive()) return child;
      if (child.name == name && !firstInactive) firstInactive = child;
      queue.push_back(&child);
    }
  }
  return firstInactive;
}

// The index counts all children, inactive ones too. It starts at -1, and `from_chars` leaves it so
// for an empty text or a number too large, so both are refused along with negative ones.
Ref<Node> FindByIndex(const Node& parent, std::string_view digits) {
  int index = -1;
  const bool whole = std::from_chars(digits.begin(), digits.end(), index).ptr == digits.end();
  return whole && index >= 0 && index < parent.ChildCount() ? &parent.Child(index) : nullptr;
}

}  // namespace

Node& Node::Create(std::string name, Ref<Node> parent) {
  return Stage::Get().Insert(MakeDetached(std::move(name)), {.parent = parent});
}

std::unique_ptr<Node> Node::MakeDetached(std::string name) { return std::unique_ptr<Node>(new Node(std::move(name))); }

void Node::SetLayer(int value) {
  if (value < 0 || value >= Layers::kCount) throw std::out_of_range(fmt::format("there is no layer {}", value));
  // `exchange` stores the new value and gives back the old, so setting the same layer again
  // announces nothing.
  if (std::exchange(layer, value) != value) Stage::SendLayerChange(*this);
}

void Node::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) Stage::Get().Refresh(*this);
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Ref<Node> Node::Parent() const { return parent && !parent->isStageRoot ? parent : nullptr; }

// All checks come before the first change, so a refused move leaves the tree as it was. A null
// `newParent` means the top level.
void Node::SetParent(Ref<Node> newParent, Keep keep) {
  Stage& stage = Stage::Get();
  Node& target = newParent ? *newParent : stage.Root();
  if (!parent) throw std::logic_error("'" + name + "' is not in the scene");
  // Without this check the node could end up owning itself through its own descendants.
  if (target.IsAtOrBelow(*this)) throw std::logic_error("'" + name + "' cannot go below itself");
  if (&target == parent) return;

  // The world pose depends on the old parent, so it has to be taken before `Detach`.
  const Transform before = World();
  target.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    const Vec2 above = ParentWorld().scale;
    // The local scale is the world scale divided by that of the new parent: 2 below a parent of 4
    // gives 0.5. Where the parent's scale is 0 on either axis no such value exists, and the local
    // scale stays as it was.
    if (above.x != 0 && above.y != 0) SetLocalScale(before.scale / above);
    SetPosition3({before.position, before.z});
    SetRotation(before.rotation);
  }
  // The announcement waits until the node has its new parent and its final pose.
  stage.AnnounceReparent(*this);
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
  const Node* node = this;
  while (node && node != &ancestor) node = node->parent;
  return node != nullptr;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("'{}' has no child {}", name, index));
  return *children[index];
}

// Returns a copy of the list, so a caller can move or reorder children while looping over it.
std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(*child);
  return snapshot;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  // An index beyond either end is taken as that end.
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // Rotating moves one node and shifts those between by one place. With A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  Stage::Get().hierarchyChanged = true;
}

void Node::BringToFront() {
  if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

int Node::HierarchyOrder() const {
  // The stored number may be out of date after a change to the tree, so the stage is asked to
  // number first.
  Stage::Get().NumberHierarchy();
  return hierarchyOrder;
}

// Takes one step of the path and leaves the rest to the node found. Each step settles on a single
// match and never goes back: "door/handle" gives null if the chosen "door" has no "handle", even
// when another has. From a top-level node ".." gives null.
Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Ref<Node> next;
  if (step == ".") {
    next = const_cast<Node*>(this);
  } else if (step == "..") {
    next = Parent();
  } else {
    next = step.starts_with('@') ? FindByIndex(*this, step.substr(1)) : FindByName(*this, step);
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& Node::Add(const ComponentType& type) {
  Component& component = Attach(type);
  Stage::Get().Refresh(component);
  return component;
}

// Only creates the component and links it to this node; unlike `Add` it does not tell the stage.
// The address of `type` is kept, so it must outlive the component.
Component& Node::Attach(const ComponentType& type) {
  Component& component = *components.emplace_back(type.create());
  component.owner = this;
  component.componentType = &type;
  return component;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->InvalidateWorld();
  Stage::Get().hierarchyChanged = true;
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives the only ownership, so dropping the result destroys the node
// with all below it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // The pointer is moved out before its slot is erased, since erasing a filled slot would destroy
  // the node.
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Destroy(Node& node) { Stage::Get().Doom(node); }

}  // namespace kerflop
