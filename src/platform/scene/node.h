#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/scene/component.h"

namespace kerflop {

/// Whether a search also looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays the same when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a name, a pose, components and children. A template is a tree of nodes that is not in the
/// scene, so it is never active.
///
/// Memory is freed only between frames: a `Node&` or `Component&` is good for the frame in which it was obtained,
/// whatever is destroyed meanwhile. Keep a `Ref` for longer.
class Node final : public Object {
 public:
  /// A new, empty, active node at its parent's origin; at the top of the scene without a parent.
  static Node& Create(std::string name, Ref<Node> parent = {});

  std::string name;
  std::string tag;

  int Layer() const { return layer; }
  void SetLayer(int value);

  /// Its own switch, whatever those above it say.
  bool IsActiveSelf() const { return activeSelf; }
  /// True when it and every node above it are switched on, in the scene.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  /// Lets a top-level node outlive scene loads.
  void KeepAcrossScenes() { persistent = true; }
  bool IsKeptAcrossScenes() const { return persistent; }

  bool IsDoomed() const override { return doomed; }
  std::string Path() const override;

  // Hierarchy

  /// Empty for a top-level node.
  Ref<Node> Parent() const;
  /// Makes it the last child of `newParent`, or a top-level node. Throws for a parent that is this node or lies below
  /// it.
  void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
  bool IsAtOrBelow(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  /// The children as they are now: safe to walk while changing the hierarchy.
  std::vector<Ref<Node>> Children() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);  ///< Clamped to the siblings that there are.
  void BringToFront();              ///< Makes it the last of its siblings.

  /// Its rank in a depth-first walk of the scene.
  int HierarchyOrder() const;

  /// Follows names joined by `/`, each searched breadth-first below the one before, active nodes first. `@N` is the
  /// N-th child, `..` the parent and `.` the node itself.
  Ref<Node> Find(std::string_view path) const;

  // Pose. Setters that take a `Vec2` keep z, and all of them throw for values that are not finite.

  const Transform& World() const {
    if (worldStale) UpdateWorld();
    return world;
  }
  /// Changes whenever the world pose may have.
  std::uint32_t PoseVersion() const {
    World();
    return poseVersion;
  }

  Vec2 Position() const { return World().position; }
  Vec3 Position3() const { return {World().position, World().z}; }
  float Rotation() const { return World().rotation; }
  Vec2 Right() const { return World().right; }
  Vec2 Up() const { return World().Up(); }
  void SetPosition(Vec2 position) { SetPosition3({position, World().z}); }
  void SetPosition3(Vec3 position);
  void SetRotation(float degrees);
  void SetPose(Vec2 position, float degrees);

  Vec2 LocalPosition() const { return {localPosition.x, localPosition.y}; }
  Vec3 LocalPosition3() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec2 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec2 position) { SetLocalPosition3({position, localPosition.z}); }
  void SetLocalPosition3(Vec3 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  // Components

  /// Adds a component. On an active node it has had `onCreate` and `onEnable` when the call returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(kComponentType<T>));
  }
  Component& Add(const ComponentType& type);

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  /// The first component of that class, or of one derived from it.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Those on this node and on all below it, depth first.
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive);
    return found;
  }

  /// The nearest one on this node or above it.
  template <class T>
  Ref<T> GetAbove() const {
    for (const Node* node = this; node; node = node->parent) {
      if (Ref<T> found = node->Get<T>()) return found;
    }
    return {};
  }

 private:
  friend class Stage;
  friend class TemplateBuilder;
  friend class TreeCopier;

  explicit Node(std::string name) : name(std::move(name)) {}
  static std::unique_ptr<Node> MakeDetached(std::string name);

  /// The bare changes to the tree, with no hooks called.
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component& Attach(const ComponentType& type);

  const Transform& ParentWorld() const;
  void UpdateWorld() const;
  void InvalidateWorld();
  void RequireFinite(bool finite) const;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
    if (!active && inactive == Inactive::Skip) return;
    Collect(found);
    for (const auto& child : children) child->CollectBelow(found, inactive);
  }

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition;
  float localRotation = 0;
  Vec2 localScale{1, 1};
  mutable Transform world;
  mutable std::uint32_t poseVersion = 0;
  mutable bool worldStale = true;  ///< If so, it is for every node below too.

  int layer = 0;
  int hierarchyOrder = 0;
  bool activeSelf = true;
  bool active = false;
  bool doomedSelf = false;
  bool doomed = false;
  bool persistent = false;
  bool isStageRoot = false;
};

template <class T>
Ref<T> Component::Get() const {
  return GetNode().Get<T>();
}

/// Where a copy goes. Position and rotation are in the world; one that is left out stays as the original's local one.
struct Placement {
  Ref<Node> parent;
  std::optional<Vec3> position;
  std::optional<float> rotation;
};

/// Copies a template or a live node, with all below it, into the scene. References within the tree point into the copy.
/// Its active components have had `onCreate` and `onEnable` when the call returns.
Node& Instantiate(const Node& original, const Placement& placement = {});

/// Asks for destruction, which is done at the end of the frame. Until then the doomed object gets no more hooks but
/// `onDisable` and `onDestroy`. Destroying a component leaves its node.
void Destroy(Node& node);
void Destroy(Component& component);

/// Does nothing when the object is gone already.
template <class T>
void Destroy(const Ref<T>& ref) {
  if (ref) Destroy(*ref);
}

}  // namespace kerflop
