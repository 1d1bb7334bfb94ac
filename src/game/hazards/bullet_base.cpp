/*
 * Runs the life of a pooled projectile: set up once on creation, restarted on each enable, and
 * ended by its first contact or its lifetime. Both ends go through DisableBullet. Derived kinds
 * set their numbers in InitInformation and may replace OnBulletHit.
 */
#include "game/hazards/bullet_base.h"

#include "framework/core/transform_utility.h"
#include "game/character/effects/blood_generator.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/trail_renderer.h"

namespace kerflop {

void BulletBase::onCreate() {
  InitComponent();
  InitInformation();
}

void BulletBase::InitComponent() { trail = FindChild<TrailRenderer>(*this, "trail"); }

void BulletBase::onEnable() {
  enableTime = Time::Now();
  onHit = false;
}

void BulletBase::onDisable() {
  // Otherwise the next flight could start with the trail of the last one.
  if (trail) trail->Clear();
}

void BulletBase::ElapseTime() {
  if (Time::Now() > enableTime + lifeTime) DisableBullet();
}

void BulletBase::onTrigger(Collider& other) {
  // Raised before the call, so later contacts are dropped. A handler that turns a contact down has
  // to lower the flag itself.
  if (!std::exchange(onHit, true)) OnBulletHit(other);
}

bool BulletBase::ReachImpactCondition(const Collider& collider) const {
  return static_cast<bool>(collider.Get<BodyPart>());
}

void BulletBase::OnBulletHit(Collider& collider) {
  if (const auto limb = collider.Get<BodyPart>()) {
    StrikeLimb(*limb);
    limb->LostABodyPartByBullet(PointOfImpact(collider));
    ShedBloodAt(limb->GetNode().Position());
  } else {
    CreateHitEffect();
  }
  DisableBullet();
}

void BulletBase::CreateHitEffect() {
  if (hitEffect) PoolManager::SpawnAt(*hitEffect, GetNode().Position());
}

void BulletBase::DisableBullet() { PoolManager::Despawn(GetNode(), false); }

void BulletBase::StrikeLimb(BodyPart& limb) const {
  // Pushes along the line from bullet to limb, not along the flight path, so a graze shoves
  // sideways.
  Strike(limb, DirectionBetween(GetNode(), limb.GetNode()) * forceToCharacter, dameScore);
}

Vec2 BulletBase::PointOfImpact(const Collider& collider) const {
  return collider.Bounds().ClosestPoint(GetNode().Position());
}

}  // namespace kerflop
