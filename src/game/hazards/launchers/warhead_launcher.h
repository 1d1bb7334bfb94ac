#pragma once

#include "game/environment/prop_base.h"
#include "game/hazards/launchers/warhead.h"

namespace kerflop {

/// A rail that follows the rider for a second or so, and then lets its one warhead go.
class WarheadLauncher : public PropBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  void onCreate() override;
  void onFrame() override;

  virtual Ref<Warhead> Projectile() const = 0;
  virtual void RotationAxisToTarget();

 private:
  void LaunchJetPlane();

  float attackRadius = 0;
  float rotationSpeed = 0;  ///< The share of the way to the target that it turns in a frame.

  Ref<Node> axis;  ///< It aims along its negative right axis.
  float delayLaunchTime = 0;
  int frame = 0;
  bool inAttackArea = false;
  bool isJetPlaneReady = true;
  bool lookAtRight = true;
};

/// Launches a homing missile.
class MissileProp : public WarheadLauncher {
  void onCreate() override;
  Ref<Warhead> Projectile() const override { return missileBullet; }

  Ref<MissileBullet> missileBullet;
};

/// Launches a jet.
class JetPlaneBase : public WarheadLauncher {
  void onCreate() override;
  Ref<Warhead> Projectile() const override { return jetPlaneBullet; }

  Ref<JetPlaneBullet> jetPlaneBullet;
};

}  // namespace kerflop
