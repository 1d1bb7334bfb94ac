/*
 * Runs the shared cycle of a weapon: onCreate() calls the set-up steps, and onFrame() tests the
 * range, counts down, shoots and turns. The steps meet in a few fields: inAttackArea gates the
 * rest of the frame, timeToNextShoot spaces the shots and bulletCount ends them.
 */
#include "game/hazards/weapon_auto_atk.h"

#include "framework/core/transform_utility.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kFramesPerRangeTest = 3;

}  // namespace

void WeaponAutoAtk::Describe(Fields& fields) {
  fields.Add("bulletSpeed", bulletSpeed);
  fields.Add("rotationSpeed", rotationSpeed);
  fields.Add("countdown", countdown);
  fields.Add("attackRadius", attackRadius);
  fields.Add("shootAudioSource", shootAudioSource);
}

void WeaponAutoAtk::onCreate() {
  InitComponent();
  InitBullet();
  InitBulletHit();
  InitInformation();
  InitAudio();
  AwakeRotation();
}

void WeaponAutoAtk::InitComponent() {
  bulletSpawn = FindChild(*this, "bulletSpawn");
  axis = FindChild(*this, "axis");
  direction = FindChild(*this, "direction");
  muzzleEffect = FindChild(*this, "muzzleEffect");
}

// Scales what the earlier steps left here: 2 becomes something from 2 to 3, and 0 stays 0.
void WeaponAutoAtk::InitInformation() { timeToNextShoot *= Random::Range(1.0f, 1.5f); }

void WeaponAutoAtk::InitAudio() { reloadAudioClip = AudioClip::Load(kReloadSound); }

void WeaponAutoAtk::onFrame() {
  ++frame;
  if (!isActive() || !FindTarget()) return;
  // The answer is kept between tests, so it can be two frames old.
  if (frame % kFramesPerRangeTest == 0) inAttackArea = IsInAttackArea();
  if (!inAttackArea || bulletCount <= 0) return;

  if (CountDown(timeToNextShoot) < 0) {
    MuzzleEffect();
    Shoot();
    timeToNextShoot = countdown;
    // Tested right after the shot, since from the next frame an empty weapon returns above, before
    // it gets here.
    if (bulletCount <= 0) OnOutBullet();
  }
  RotationAxisToTarget();
}

void WeaponAutoAtk::RotationAxisToTarget() {
  const auto target = FindTarget();
  if (!target || !axis) return;
  TurnTowards(*axis, AngleToPointAt(*axis, *target), rotationSpeed);
  KeepUpright(*axis, GetNode(), *target, lookAtRight);
}

void WeaponAutoAtk::MuzzleEffect() {
  if (muzzleEffect) FlashMuzzle(*muzzleEffect);
}

void WeaponAutoAtk::Shoot() {
  // Counted before the launch, so a shot for which the pool gives no bullet still uses one up.
  --bulletCount;
  PlayShootAudio();
  if (bulletSpawn) LaunchBulletFrom(*bulletSpawn);
}

Ref<Node> WeaponAutoAtk::GetBulletFromPool() {
  const auto pools = PoolManager::instance();
  return pools && ammunition ? PoolManager::Spawn(pools->GetTemplates(*ammunition)) : nullptr;
}

void WeaponAutoAtk::LaunchBulletFrom(const Node& muzzle) {
  // Without a direction no bullet is taken from the pool, as it could not be sent anywhere.
  const Ref<Node> bullet = direction ? GetBulletFromPool() : nullptr;
  if (!bullet) return;
  bullet->SetPose(muzzle.Position(), muzzle.Rotation());
  bullet->SetActive(true);
  bullet->Get<RigidBody>()->SetVelocity(direction->Right() * bulletSpeed);
}

}  // namespace kerflop
