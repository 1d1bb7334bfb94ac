/*
 * Gives the drones their shared life: asleep until the rider is within the trigger distance, then
 * flying or shooting. In each frame onFrame stores the target and decides whether the drone is out
 * of attack range; onPhysicsStep acts on that decision by calling the subclass's
 * MoveToAttackPosition. Subclasses supply the waking, the flight and the shot, and have to set
 * isTrigger themselves, or onFrame keeps calling TriggerByPlayer.
 */
#include "game/hazards/drones/drone_base.h"

#include "framework/core/transform_utility.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr Rect kHoverArea{{-2, 2.9f}, {2, 4}};
constexpr int kFramesToLevel = 2;
constexpr float kHalfTurnSeconds = 0.07f;
constexpr float kEarliestSpinUp = 0.1f;
constexpr float kLatestSpinUp = 0.2f;

}  // namespace

void DroneBase::Describe(Fields& fields) {
  fields.Add("moveSpeed", moveSpeed);
  fields.Add("triggerDistance", triggerDistance);
  fields.Add("attackDistance", attackDistance);
  fields.Add("keepDistance", keepDistance);
  fields.Add("gunRotateSpeed", gunRotateSpeed);
  fields.Add("attackCountDown", attackCountDown);
}

void DroneBase::onCreate() {
  rb = Get<RigidBody>();
  swing1 = FindChild(*this, "swing1");
  swing2 = FindChild(*this, "swing2");
  gunAxis = FindChild(*this, "gunAxis");
  muzzleEF = FindChild(*this, "muzzleEF");
  StartRoutine(AwakeRotation());
  remainTimeToShoot = attackCountDown;
  // Drawn once per drone, so that several around one rider spread out. With the rider at (10, 0)
  // and an offset of (-1, 3), the hover point is (9, 3).
  hoverOffset = {Random::Range(kHoverArea.min.x, kHoverArea.max.x), Random::Range(kHoverArea.min.y, kHoverArea.max.y)};
}

// Whoever places it turns it after it has been created.
Routine DroneBase::AwakeRotation() {
  co_await Frames(kFramesToLevel);
  GetNode().SetRotation(0);
}

void DroneBase::onFrame() {
  const auto target = FindTarget();
  if (!isActive() || !target) return;
  if (!isTrigger) {
    if (IsInTriggerArea()) TriggerByPlayer();
    return;
  }

  targetPosition = *target;
  inAttackPos = IsInAttackArea();
  moveToAttackPosition = !inAttackPos;
  if (moveToAttackPosition || !CanShoot()) return;
  RotationGunToTarget();
  // The countdown runs only in range and while the subclass can shoot; otherwise it pauses and is
  // not reset.
  if (CountDown(remainTimeToShoot) > 0) return;
  remainTimeToShoot = attackCountDown;
  Shoot();
}

void DroneBase::onPhysicsStep() {
  if (moveToAttackPosition) MoveToAttackPosition();
}

Vec2 DroneBase::FlyToHoverPoint(float speed, float nearEnough) {
  actualTargetPosition = targetPosition + hoverOffset;
  const Vec2 way = actualTargetPosition - GetNode().Position();
  if (Length(way) <= nearEnough) {
    // Each step keeps a tenth of the speed: 5, then 0.5, then 0.05.
    rb->SetVelocity(rb->Velocity() * slowDownFactor);
    return {};
  }
  rb->SetVelocity(Normalized(way) * speed);
  return Normalized(way);
}

void DroneBase::SpinPropellers() const {
  for (const Ref<Node>& propeller : {swing1, swing2}) {
    if (!propeller) continue;
    // The random delay lets the two propellers start out of step.
    Tweens::ScaleX(*propeller, -1, kHalfTurnSeconds)
        .Eased(Ease::InOutSine)
        .Looped(Loop::Yoyo)
        .After(Random::Range(kEarliestSpinUp, kLatestSpinUp));
  }
}

void DroneBase::RotationGunToTarget() {
  if (gunAxis) TurnTowards(*gunAxis, AngleToPointAt(*gunAxis, targetPosition), gunRotateSpeed);
}

void DroneBase::MuzzleEffect() {
  if (muzzleEF) FlashMuzzle(*muzzleEF);
}

}  // namespace kerflop
