#pragma once

#include "game/character/ragdoll/body_part.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"

namespace kerflop {

/// A projectile that sits on its launcher until it is launched, nose along its negative right axis. It blasts every
/// limb around the first thing that it touches, or fizzles when its time is up.
class Warhead : public Component {
 public:
  void Describe(Fields& fields) override;

  void Launch();

 protected:
  /// One physics step of flight.
  virtual void Propel() = 0;

  Vec2 Heading() const { return -DirectionOf(rb2->Rotation()); }

  float moveSpeed = 0;
  Ref<RigidBody> rb2;

 private:
  static constexpr float dameScore = BodyPart::dameTurnToSlowMode;
  static constexpr float forceToCharacter = 800;

  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onTrigger(Collider& other) override;

  bool IsFlying() const { return isActive && isAlive; }
  void Blast() const;
  void Explode();

  Ref<Node> explodeEF;  ///< Not below the projectile, which it outlasts.
  float explodeRadius = 0;
  float lifeTime = 3;
  LayerMask addForceLayer;

  Ref<Node> trailEffect;
  float activeTime = 0;
  bool isActive = false;
  bool isAlive = true;
};

/// Homes in on the rider. Its speed is `moveSpeed` times the length of a physics step.
class MissileBullet : public Warhead {
  void Propel() override;
};

/// Flies straight and ever faster: `moveSpeed` is its thrust.
class JetPlaneBullet : public Warhead {
  void Propel() override { rb2->AddForce(Heading() * moveSpeed); }
};

}  // namespace kerflop
