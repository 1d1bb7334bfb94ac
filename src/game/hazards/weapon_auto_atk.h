#pragma once

#include <limits>

#include "game/environment/pools/pool_manager.h"
#include "game/environment/prop_base.h"
#include "game/hazards/hazard_common.h"

namespace kerflop {

/// A weapon that turns to the rider while he is in range, and fires pooled bullets at him. Each kind overrides the
/// steps in which it differs.
class WeaponAutoAtk : public PropBase {
 public:
  void Describe(Fields& fields) override;

  int BulletsLeft() const { return bulletCount; }

 protected:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();
  static constexpr float kNever = std::numeric_limits<float>::max();
  static constexpr std::string_view kReloadSound = "QuilloAudio/Reload";

  void onCreate() override;
  void onFrame() override;

  // Setting up, in this order.
  virtual void InitComponent();
  virtual void InitBullet() {}
  virtual void InitBulletHit() {}
  virtual void InitInformation();
  virtual void InitAudio();
  virtual void AwakeRotation() {}

  virtual bool IsInAttackArea() const { return IsTargetWithin(GetNode(), attackRadius); }
  virtual void RotationAxisToTarget();
  virtual void MuzzleEffect();
  virtual void Shoot();
  virtual void PlayShootAudio() { PlayIfSoundOn(shootAudioSource); }
  virtual void OnOutBullet() {}

  /// One of `ammunition`. With none to give, the weapon fires nothing.
  virtual Ref<Node> GetBulletFromPool();

  /// Sends the next bullet from `muzzle` along the firing direction.
  void LaunchBulletFrom(const Node& muzzle);

  Ref<Node> axis;       ///< The part that turns.
  Ref<Node> direction;  ///< Its right axis is the firing direction.
  Ref<Node> bulletSpawn;
  Ref<Node> muzzleEffect;
  Ref<AudioSource> shootAudioSource;
  Asset<AudioClip> reloadAudioClip;

  float bulletSpeed = 0;
  float rotationSpeed = 0;  ///< The share of the way to the target that it turns in a frame.
  float countdown = 0.5f;   ///< Between shots.
  float attackRadius = 20;

  std::optional<PoolManager::TemplateName> ammunition;
  int bulletCount = 10;
  bool inAttackArea = false;
  float timeToNextShoot = 0;
  int frame = 0;
  bool lookAtRight = true;
};

}  // namespace kerflop
