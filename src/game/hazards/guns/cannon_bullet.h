#pragma once

#include "game/hazards/bullet_base.h"
#include "platform/scene/layers.h"

namespace kerflop {

/// A ball that bursts on whatever it touches, and drives up to three limbs along its own course.
class CannonBullet : public BulletBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void InitInformation() override;
  bool ReachImpactCondition(const Collider& /*collider*/) const override { return true; }
  void OnBulletHit(Collider& collider) override;

  float explodeRadius = 0;
  LayerMask layerHitBullet;
};

}  // namespace kerflop
