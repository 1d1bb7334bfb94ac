#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/object.h"
#include "platform/physics/pose.h"

class b2Body;

namespace kerflop {

class Node;
class RigidBody;

/// A rigid body's stand-in inside Box2D, and the go-between that keeps it and the node together.
///
/// In each step the body either leads or follows. A leader (dynamic, or kinematic with a velocity or a move) writes its
/// pose to the node, and is teleported when someone else does. A follower is steered after its node. It does that in
/// the frame of its carrier, the nearest body above it, so that it never trails behind what it rides on.
class BodyProxy {
 public:
  explicit BodyProxy(RigidBody& owner) : owner(owner) {}

  static BodyProxy& Of(RigidBody& body);

  /// Has every collider and body at or below `node` find out again what it belongs to.
  static void InvalidateTree(Node& node);

  /// Null while the body is switched off.
  b2Body* Handle() const { return body; }

  /// Carriers come before what they carry.
  std::pair<int, std::uint32_t> Order() const { return {depth, serial}; }

  Pose TruePose() const;

  /// Where the next step takes it from. A follower's node may be ahead of it, a leader's drawn behind it.
  Pose StartOfNextStep() const;

  /// For a kinematic body, how fast the last step moved and turned it.
  const Pose& Travel() const { return travel; }
  void ForgetTravel() { travel = {}; }

  /// Whether it followed a leader in the last step.
  bool IsCarried() const;
  bool RidesOn(const BodyProxy& other) const;

  void Enter();
  void Leave();
  void InvalidateSettings() { settingsStale = true; }
  void InvalidateCarrier() { carrierStale = true; }

  /// For a node that already stands at `target`, or shows it as well as it did before.
  void Teleport(Pose target);

  // Towards Box2D.

  /// Takes over what has been done to the node since the last `Show`.
  void ReadNode();
  /// True when `Order` may have changed.
  bool FindCarrier();
  /// Once the colliders are up to date, since they give the inertia.
  void ApplySettings();
  /// Puts a follower where its node is, until the next step.
  void StandAtNode();

  // A step.

  /// `reach` is the share of the way to its node that a follower is to cover. True when it needs steering.
  bool BeginStep(float step, float reach);
  /// Before a sub-step that lasts `duration` and completes `progress` of the step.
  void Steer(float progress, float duration);
  void EndStep(float step);

  /// Puts a leader's node that far between the poses before and after the last step.
  void Show(float progress);

  /// How far it turned in the last step, in degrees.
  float LastTurn() const { return std::abs(pose.angle - previous.angle); }
  /// Whether it is shown as simulated, with nothing in between, until the next step.
  bool IsShownUnsmoothed() const { return unsmoothed; }
  void ShowUnsmoothed(bool value) { unsmoothed = value; }

 private:
  Node& GetNode() const;
  BodyProxy* Carrier() const;
  void Place(const Pose& target);
  void DropJoints();
  void ApplyMass();
  void ApplyForces();
  void SetVelocities(Vec2 velocity, float spin);
  bool PlanMove(float step);
  bool PlanFollow(float step, float reach);

  RigidBody& owner;
  b2Body* body = nullptr;
  Ref<RigidBody> carrier;
  int depth = 0;
  std::uint32_t serial = 0;

  Pose pose;      ///< Its angle is not wrapped, since Box2D's hinges count whole turns.
  Pose previous;  ///< Before the last step.
  Pose shown;     ///< What a leader's node was last set to.
  std::uint32_t seenVersion = 0;

  Pose routeStart;  ///< Of this step's steering; for a follower, in its carrier's frame.
  Pose routeEnd;
  Pose moveVelocity;
  Pose travel;

  bool fresh = true;  ///< It has not been simulated yet, so wherever its node goes, it starts there.
  bool leads = false;
  bool teleported = false;
  bool displaced = false;  ///< Box2D has it at the node for a query, not at `pose`.
  bool settingsStale = true;
  bool carrierStale = true;
  bool unsmoothed = false;
};

}  // namespace kerflop
