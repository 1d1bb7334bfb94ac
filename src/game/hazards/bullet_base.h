#pragma once

#include "game/environment/pools/pool_manager.h"
#include "game/hazards/hazard_common.h"

namespace kerflop {

class TrailRenderer;

/// A pooled projectile. The first thing that it touches is its hit; after that, or when its time is up, it goes back to
/// the pool.
class BulletBase : public Component {
 public:
  virtual void SetHitEffect(const Ref<Node>& /*effect*/) {}

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override { ElapseTime(); }
  void onTrigger(Collider& other) override;

  virtual void InitComponent();
  virtual void InitInformation() {}
  virtual void ElapseTime();
  virtual bool ReachImpactCondition(const Collider& collider) const;

  /// A limb is shoved, damaged, holed and bloodied; anything else gets the hit effect.
  virtual void OnBulletHit(Collider& collider);
  virtual void CreateHitEffect();
  virtual void DisableBullet();

  /// Shoves the limb away from the bullet, and damages it.
  void StrikeLimb(BodyPart& limb) const;

  /// Where on the box around the collider the bullet has struck.
  Vec2 PointOfImpact(const Collider& collider) const;

  float dameScore = 0;
  float forceToCharacter = 0;
  float lifeTime = 1;
  std::optional<PoolManager::TemplateName> hitEffect;
  Ref<TrailRenderer> trail;
  bool onHit = false;
  float enableTime = 0;
};

}  // namespace kerflop
