#pragma once

#include "game/hazards/bullet_base.h"
#include "platform/physics/physics.h"

namespace kerflop {

/// Sticks in a limb for good, glances off a wall and tumbles, and vanishes on anything else.
class Arrow : public BulletBase {
 public:
  Arrow() : Arrow(kDameScoreArrow) {}

  void Describe(Fields& fields) override;

 protected:
  explicit Arrow(float dameScoreArrow) { dameScore = dameScoreArrow; }

  void onEnable() override;
  void InitComponent() override;

  virtual void OnStuck(BodyPart& /*limb*/, const Collider& /*collider*/) { ShedBloodAtTip(); }
  virtual void OnBounced() {}

  void ShedBloodAtTip() const;

 private:
  static constexpr float kDameScoreArrow = 11;

  void InitInformation() override;
  void ElapseTime() override;
  void OnBulletHit(Collider& collider) override;

  void StickIn(Node& limb);
  void BounceOff(const RaycastHit& wall);
  void HitWallEffect(float x, float y);
  Routine WailForDisable();

  bool stopElapseTime = false;
  Ref<RigidBody> rb2;
  Ref<Collider> cl2;
  LayerMask reflLayer;
};

}  // namespace kerflop
