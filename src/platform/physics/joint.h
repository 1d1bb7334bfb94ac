#pragma once

#include <limits>
#include <optional>

#include "platform/physics/rigid_body.h"

class b2Joint;

namespace kerflop {

struct JointLink;

/// Ties the body at or above its node to another body, or to the world. How the two lie to each other is noted once, as
/// they were authored or when they are connected, and holds however they are moved, re-parented or switched off and on.
/// The joint rests while either body is switched off or gone.
class Joint : public Component {
 public:
  // Under a greater load, averaged over a step, its node gets `onJointBreak` and the joint is destroyed.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  /// Empty for the world.
  const Ref<RigidBody>& ConnectedBody() const { return connectedBody; }
  void SetConnectedBody(Ref<RigidBody> body);

  /// In the node's own space.
  Vec2 Anchor() const { return anchor; }
  void SetAnchor(Vec2 value);

  /// In the space of the connected body's node, or in the world. Unless it is set, it is where the anchor lies.
  Vec2 ConnectedAnchor() const;
  void SetConnectedAnchor(Vec2 value);

  /// Whether a new anchor or a new connected body has the connected anchor worked out again.
  bool AutoConfiguresConnectedAnchor() const { return autoConfigure && !connectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool value);

  bool CollidesConnected() const { return collideConnected; }
  void SetCollideConnected(bool value);

  /// How far apart its two anchors are in the world: next to nothing while it holds.
  float Gap() const;

  void Describe(Fields& fields) override;

 protected:
  /// How far the own body has turned clockwise against the connected one, within half a turn of `MiddleAngle`.
  float Twist() const;

 private:
  friend class BodyProxy;
  friend class PhysicsWorld;

  virtual b2Joint* Create(const JointLink& link) const = 0;
  /// Hands its settings over before each step.
  virtual void Update(b2Joint&) const {}
  virtual float MiddleAngle() const { return 0; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onReparent() override { Drop(); }

  Transform ConnectedFrame() const { return connectedBody ? connectedBody->GetNode().World() : Transform(); }
  float RelativeAngle() const;
  Vec2 AnchorAsSimulated() const;
  void Fit();
  void Unfit();

  void Sync();
  void Attach();
  void Drop();
  bool IsBreakable() const { return handle && (IsFinite(breakForce) || IsFinite(breakTorque)); }
  void MeasureLoad(float step);
  bool IsOverloaded() const;
  void Break();

  Ref<RigidBody> connectedBody;
  Vec2 anchor;
  std::optional<Vec2> connectedAnchor;
  bool collideConnected = false;

  bool autoConfigure = true;
  bool hadConnectedBody = false;  ///< Tells a body that is gone from the world.
  std::optional<Vec2> fittedAnchor;
  std::optional<float> restAngle;

  b2Joint* handle = nullptr;
  Vec2 ownScale;
  Vec2 connectedScale;
  Vec2 loadForce;
  float loadTorque = 0;
};

}  // namespace kerflop
