/*
 * Adds take-off, chase and clip-fed fire to the shared drone. Waking starts a climb, and only its
 * end sets isTrigger, so the base neither chases nor shoots before that. Each shot asks the pool
 * for a bullet and fires it along spawnBullet's right axis; an empty clip blocks CanShoot until
 * Reloading refills it.
 */
#include "game/hazards/drones/drone_follow.h"

#include "framework/core/transform_utility.h"
#include "game/environment/pools/pool_manager.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kLeastRise = 3;
constexpr float kGreatestRise = 5;
constexpr float kRiseSeconds = 1.4f;
constexpr float kBulletSpeed = 60;
constexpr float kReloadSeconds = 4;

}  // namespace

void DroneFollow::Describe(Fields& fields) {
  DroneBase::Describe(fields);
  fields.Add("hoverStartupTime", hoverStartupTime);
  fields.Add("tiltSpeed", tiltSpeed);
  fields.Add("tiltAngle", tiltAngle);
}

void DroneFollow::onCreate() {
  DroneBase::onCreate();
  spawnBullet = FindChild(*this, "spawnBullet");
  shootAudioSource = AddSound(*this, "QuilloAudio/Drone");
}

void DroneFollow::TriggerByPlayer() {
  // The base calls this every frame until isTrigger is set, so without the guard each frame of the
  // 1.4-second climb would start another tween.
  if (std::exchange(isInTriggerTime, true)) return;
  SpinPropellers();
  Tweens::MoveY(GetNode(), GetNode().Position().y + Random::Range(kLeastRise, kGreatestRise), kRiseSeconds)
      .Eased(Ease::InSine)
      .OnComplete(*this, [this] {
        isTrigger = true;
        isInTriggerTime = false;
      });
}

void DroneFollow::MoveToAttackPosition() {
  const auto target = FindTarget();
  if (!isActive() || !target) return;
  targetPosition = *target;
  // attackDistance doubles as the braking distance from the hover point.
  FlyToHoverPoint(moveSpeed, attackDistance);
}

void DroneFollow::Shoot() {
  PlayIfSoundOn(shootAudioSource);
  MuzzleEffect();
  if (const Ref<Node> bullet = spawnBullet ? GetBulletPool() : nullptr) {
    bullet->SetPose(spawnBullet->Position(), spawnBullet->Rotation());
    bullet->SetActive(true);
    bullet->Get<RigidBody>()->SetVelocity(spawnBullet->Right() * kBulletSpeed);
  }
  // CanShoot turns false at zero, so no further shot can start a second reload.
  if (--remainBullet <= 0) StartRoutine(Reloading());
}

Ref<Node> DroneFollow::GetBulletPool() const {
  const auto pools = PoolManager::instance();
  return pools ? PoolManager::Spawn(pools->GetTemplates(PoolManager::TemplateName::DroneBullet)) : nullptr;
}

Routine DroneFollow::Reloading() {
  co_await Seconds(kReloadSeconds);
  remainBullet = bulletCount;
}

}  // namespace kerflop
