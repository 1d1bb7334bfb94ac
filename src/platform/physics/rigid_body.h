#pragma once

#include <optional>

#include "platform/physics/body_proxy.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/node.h"

namespace kerflop {

enum class ForceMode {
  Force,   ///< Acts throughout the next physics step.
  Impulse  ///< Changes the velocity at once.
};

/// Makes its node, with the colliders at and below it, one moving thing. A dynamic body is moved by forces and moves
/// its node. A kinematic one yields to nothing: it follows its node, unless it is given a velocity or a move.
///
/// Angles are degrees, counter-clockwise. Setters throw for a number that is not finite. Switching it off stops it.
class RigidBody : public Component {
 public:
  /// The nearest body that is switched on.
  static Ref<RigidBody> AtOrAbove(Ref<Node> node);

  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);

  float Mass() const;
  void SetMass(float value) { Change(mass, value); }
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float value) { Change(gravityScale, value); }
  float LinearDrag() const { return linearDrag; }
  void SetLinearDrag(float value) { Change(linearDrag, value); }
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value) { Change(angularDrag, value); }
  bool IsRotationFrozen() const { return freezeRotation; }
  void SetRotationFrozen(bool value);

  /// No body passes through static colliders, however fast. A continuous one does not pass through other bodies either.
  bool IsContinuous() const { return continuous; }
  void SetContinuous(bool value);

  /// For those of its colliders that have none of their own.
  const SharedPhysicsMaterial& Material() const { return surface.Material(); }
  void SetMaterial(SharedPhysicsMaterial material);
  PhysicsMaterial EffectiveMaterial() const { return surface.Over({}); }

  /// For a kinematic body without one of its own, the velocity at which the last step moved it.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 value);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  bool IsSleeping() const;

  // A kinematic body ignores these three.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  /// Where the simulation has it. Between steps the node is drawn a little behind.
  Vec2 Position() const { return proxy.TruePose().position; }
  float Rotation() const { return DeltaAngle(0, proxy.TruePose().angle); }

  // These two teleport: nothing on the way is struck.
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  // These two travel there during the next step, striking what is in the way. The body's own velocity is kept for
  // after.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  void Describe(Fields& fields) override;

 private:
  friend class BodyProxy;

  /// Pushes that add up until the centre of mass is known.
  struct Load {
    Vec2 linear;
    Vec2 offCenter;    ///< The share of it that was applied at a point.
    float moment = 0;  ///< Torques, and the off-centre pushes about the body's origin.

    float TorqueAbout(Vec2 centerFromOrigin) const { return moment - Cross(centerFromOrigin, offCenter); }
    bool operator==(const Load&) const = default;
  };

  /// All that is forgotten when the body is switched off.
  struct Motion {
    Vec2 velocity;
    float spin = 0;
    Load forces;
    Load impulses;  ///< Only their turning effect is still to come.
    std::optional<Vec2> positionGoal;
    std::optional<float> angleGoal;
  };

  void Change(float& setting, float value);
  Load& LoadFor(ForceMode mode) { return mode == ForceMode::Force ? motion.forces : motion.impulses; }

  void onEnable() override { proxy.Enter(); }
  void onDisable() override;
  void onReparent() override { proxy.InvalidateCarrier(); }

  bool kinematic = false;
  bool freezeRotation = false;
  bool continuous = false;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  std::optional<Vec2> centerOfMass;  ///< In the node's own space. Unless given, the centre of its solid shapes.
  Surface surface;
  Motion motion;
  BodyProxy proxy{*this};
};

}  // namespace kerflop
