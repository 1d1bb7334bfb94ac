#pragma once

#include <vector>

#include "game/environment/prop_base.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"

namespace kerflop {

class Animator;
class ParticleEffect;

/// A bomb that walks along the ground towards the rider, stops short of holes, and goes off at his touch.
class RobotBoom : public PropBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onTrigger(Collider& other) override;
  void onTriggerEnd(Collider& other) override;
  void onContact(const Contact& contact) override;

  void Hunt(Vec2 target);
  void Halt();
  void WalkAt(float horizontalSpeed);
  Routine Blink();
  void LightsOut();
  void Explode();

  float attackDistance = 0;
  float moveSpeed = 0;
  float checkHoleRadius = 0;
  LayerMask groundLayer;
  LayerMask hitLayer;

  Ref<Node> RobotBoomAxis;  ///< Its looks, drawn facing left.
  Vec2 originalAxis;
  Ref<Animator> anim;
  Ref<RigidBody> rb2;
  Ref<Collider> cl2;
  Ref<Node> checkHole;  ///< Ahead of its feet.
  std::vector<Ref<Node>> lights;
  Ref<ParticleEffect> Explosion;

  RoutineHandle lightAuto;
  bool isMoving = false;
  bool feetTouchTheGround = false;
  bool lookAtRight = false;
  int frame = 0;
  int lightStatus = 0;
};

}  // namespace kerflop
