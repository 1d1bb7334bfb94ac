#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/scene/routine.h"

namespace kerflop {

class Collider;
class Component;
class Fields;
class Joint;
class Node;
struct Contact;

/// What the engine knows of a class of components: enough to make another one.
struct ComponentType {
  const std::type_info& id;
  std::unique_ptr<Component> (*create)();
};

template <class T>
inline const ComponentType kComponentType{typeid(T),
                                          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

/// One piece of a node's behaviour. Subclasses override the hooks that they need; the engine catches what they throw.
/// Include "platform/scene/node.h", which completes this class.
class Component : public Object {
 public:
  /// Not yet available in the constructor: set up in `onCreate`.
  Node& GetNode() const { return *owner; }

  /// The first component of that class, or of one derived from it, on the same node.
  template <class T>
  Ref<T> Get() const;

  /// Its own switch. A component that is switched off gets `onCreate` and `onDestroy` only; its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);

  /// True between `onEnable` and `onDisable`.
  bool IsRunning() const { return running; }

  /// Runs the first step now. The rest ends when this component is destroyed or its node is deactivated. On an inactive
  /// node nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  /// Lists the fields that content can set and that a copy takes over.
  virtual void Describe(Fields&) {}

  std::string Path() const override;
  bool IsDoomed() const override;

 private:
  friend class Node;
  friend class RoutineTask;
  friend class Stage;
  friend class TreeCopier;

  enum Tick : std::uint8_t { kFrame = 1, kLateFrame = 2, kPhysicsStep = 4 };

  /// Once, when its node is first active. Every field in the tree is set by then.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before its first frame or physics step.
  virtual void onStart() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // A component that does not override one of these three is visited for it once, and never again.
  virtual void onFrame() { wantedTicks &= ~kFrame; }
  virtual void onLateFrame() { wantedTicks &= ~kLateFrame; }
  virtual void onPhysicsStep() { wantedTicks &= ~kPhysicsStep; }

  virtual void onContact(const Contact&) {}
  virtual void onTrigger(Collider&) {}
  virtual void onTriggerEnd(Collider&) {}
  virtual void onJointBreak(Joint&) {}
  virtual void onFocus(bool /*hasFocus*/) {}

  /// Its node, or one above it, has a new parent.
  virtual void onReparent() {}
  virtual void onLayerChange() {}

  /// How far through its life the component is. It only moves down this list, though it may skip to `Retired` from
  /// anywhere: a component that is destroyed before its node was ever active retires unborn.
  enum class LifePhase : std::uint8_t {
    Unborn,    ///< No hook yet.
    Creating,  ///< Inside `onCreate`, which nothing can bring on again.
    Created,   ///< `onCreate` is over; `onStart` is still to come.
    Started,   ///< `onStart` has run.
    Retired,   ///< `onDestroy` has run, if `onCreate` ever did; no hook comes again.
  };

  /// `onCreate` has begun, and `onDestroy` has not.
  bool IsLive() const { return phase != LifePhase::Unborn && phase != LifePhase::Retired; }

  /// The legal states, checked in debug builds wherever they change:
  /// - `running` (between `onEnable` and `onDisable`) only when `Created` or `Started`;
  /// - `Retired` only when `doomed`, and `doomed` is never undone;
  /// - `enabled` is the component's own switch, and any value of it goes with any of the others.
  void CheckLifecycle() const;

  Node* owner = nullptr;
  const ComponentType* componentType = nullptr;
  std::uint32_t routineEpoch = 0;  ///< Routines started under an earlier value have ended.
  std::uint8_t wantedTicks = kFrame | kLateFrame | kPhysicsStep;
  std::uint8_t listedTicks = 0;
  LifePhase phase = LifePhase::Unborn;
  bool enabled = true;
  bool running = false;
  bool doomed = false;
};

}  // namespace kerflop
