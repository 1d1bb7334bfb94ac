#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/faults.h"
#include "platform/scene/node.h"
#include "platform/scene/routine_runner.h"

namespace kerflop {

/// Owns the nodes of the scene and calls their hooks. For the engine's use; the game talks to `Node` and `Scenes`.
class Stage {
 public:
  Stage();

  static Stage& Get();

  Node& Root() { return *root; }
  RoutineRunner& Routines() { return routines; }

  // The phases of a frame.
  void RunPendingStarts();
  void RunPhysicsStepHooks() { RunTick(physicsStepTick); }
  void RunFrameHooks() { RunTick(frameTick); }
  void RunLateFrameHooks() { RunTick(lateFrameTick); }
  void DestroyDoomed();

  /// Frees the memory of what has been destroyed. No game code may be on the stack.
  void FreeDestroyed();

  // Events, for the running components of one node.
  static void SendContact(Node& node, const Contact& contact) { Send(node, &Component::onContact, contact); }
  static void SendTrigger(Node& node, Collider& other) { Send(node, &Component::onTrigger, other); }
  static void SendTriggerEnd(Node& node, Collider& other) { Send(node, &Component::onTriggerEnd, other); }
  static void SendJointBreak(Node& node, Joint& joint) { Send(node, &Component::onJointBreak, joint); }
  static void SendLayerChange(Node& node) { Send(node, &Component::onLayerChange); }

  void BroadcastFocus(bool hasFocus);

  /// Puts a detached tree into the scene and wakes it.
  Node& Insert(std::unique_ptr<Node> tree, const Placement& placement);

  /// Makes the children of a detached tree top-level nodes, and only then wakes them.
  void InsertChildren(std::unique_ptr<Node> tree);

  /// Destroys the top-level nodes now: those of the scene, or the persistent ones too.
  enum class Sweep { Scene, Everything };
  void Clear(Sweep sweep);

 private:
  friend class Component;
  friend class Node;
  friend void Destroy(Node& node);
  friend void Destroy(Component& component);

  /// The components that are visited for one of the recurring hooks, in the order in which they were enabled.
  struct TickList {
    Component::Tick bit;
    void (Component::*hook)();
    std::vector<Ref<Component>> components;
  };

  template <class Hook, class... Args>
  static void Send(Node& node, Hook hook, Args&... args) {
    // By index and up to the count at the start: a hook may add components, which wait for the next pass.
    for (std::size_t i = 0, count = node.components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
      Component& component = *node.components[i];
      if (component.running && !component.IsDoomed()) Guarded(&component, [&] { (component.*hook)(args...); });
    }
  }

  void RunTick(TickList& tick);

  /// Brings a subtree's inherited flags, and then its components, in line with its switches and its parent.
  void Refresh(Node& node);
  static void RefreshFlags(Node& node);
  void Refresh(Component& component);
  void Enlist(Component& component);
  void AnnounceReparent(Node& node);

  template <class Visit>
  void VisitComponents(Node& subtree, Visit visit);
  void PushComponents(Node& subtree);

  void Doom(Node& node);
  void Doom(Component& component);
  void DestroyNow(const std::vector<Ref<Node>>& nodes);
  bool Retire(Component& component);
  void Bury(Node& node);
  void Bury(Component& component);
  static void ExpireTree(Node& node);

  void NumberHierarchy();
  static int Number(Node& node, int next);

  std::unique_ptr<Node> root;
  TickList physicsStepTick{Component::kPhysicsStep, &Component::onPhysicsStep};
  TickList frameTick{Component::kFrame, &Component::onFrame};
  TickList lateFrameTick{Component::kLateFrame, &Component::onLateFrame};
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Ref<Component>> visiting;  ///< A stack of snapshots, one for each walk under way.
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> graveyard;
  bool hierarchyChanged = true;
  RoutineRunner routines;  ///< Last, so that routines unwind while their owners' memory is still there.
};

}  // namespace kerflop
