/*
 * Flies without gravity or spin until it touches something, then is pinned to a limb, thrown back
 * off a wall or despawned. Arrows are pooled, so onEnable has to undo whatever the last flight
 * changed on the body, the collider and the clock. OnStuck and OnBounced run after the shared
 * work, for each kind of arrow to add its own effect.
 */
#include "game/hazards/bows/arrow.h"

#include "game/character/effects/blood_generator.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kImpulse = 450;
constexpr float kFlightSeconds = 4;
constexpr float kSecondsToClearTheBow = 0.02f;
constexpr float kTipDistance = 0.2f;
constexpr float kWallReach = 0.5f;

// How it comes off a wall.
constexpr float kMinBounceSpeed = 10, kMaxBounceSpeed = 35;
constexpr float kMinSpin = 750, kMaxSpin = 1000;
constexpr float kMinTumbleSeconds = 1.5f, kMaxTumbleSeconds = 2;

}  // namespace

void Arrow::Describe(Fields& fields) { fields.Add("reflLayer", reflLayer); }

void Arrow::InitComponent() {
  BulletBase::InitComponent();
  rb2 = Get<RigidBody>();
  cl2 = Get<Collider>();
}

void Arrow::InitInformation() {
  forceToCharacter = kImpulse;
  lifeTime = kFlightSeconds;
}

void Arrow::onEnable() {
  BulletBase::onEnable();
  rb2->SetKinematic(false);
  rb2->SetRotationFrozen(true);
  rb2->SetGravityScale(0);
  cl2->SetEnabled(true);
  stopElapseTime = false;
}

void Arrow::ElapseTime() {
  // With the clock stopped, a stuck arrow is not despawned when its four seconds are up.
  if (!stopElapseTime) BulletBase::ElapseTime();
}

void Arrow::OnBulletHit(Collider& collider) {
  if (Time::Now() < enableTime + kSecondsToClearTheBow) {
    // The base raised this flag before calling. Unless it is lowered again, a touch in the first
    // 0.02 s would make the arrow ignore everything it meets later.
    onHit = false;
    return;
  }
  cl2->SetEnabled(false);
  if (const auto limb = collider.Get<BodyPart>()) {
    StrikeLimb(*limb);
    StickIn(collider.GetNode());
    OnStuck(*limb, collider);
  } else if (const auto wall = Physics::Raycast(GetNode().Position(), GetNode().Right(), kWallReach, reflLayer)) {
    // The short ray forward supplies the surface normal and point that the collider alone does not
    // give.
    BounceOff(*wall);
    OnBounced();
  } else {
    DisableBullet();
  }
}

void Arrow::StickIn(Node& limb) {
  GetNode().SetParent(limb);
  rb2->SetVelocity({});
  rb2->SetAngularVelocity(0);
  rb2->SetKinematic(true);
  stopElapseTime = true;
}

void Arrow::BounceOff(const RaycastHit& wall) {
  rb2->SetRotationFrozen(false);
  rb2->SetGravityScale(1);
  // The direction has length 1, so the random factor is the speed: (1, 0) against a normal of (-1,
  // 0) leaves along (-1, 0) at 10 to 35.
  rb2->SetVelocity(glm::reflect(GetNode().Right(), wall.normal) * Random::Range(kMinBounceSpeed, kMaxBounceSpeed));
  const float way = Random::Range(0, 2) == 1 ? -1 : 1;
  rb2->SetAngularVelocity(way * Random::Range(kMinSpin, kMaxSpin));
  // The lifetime runs on beside the tumble, so an arrow that bounces after 3 s is gone at 4 s.
  StartRoutine(WailForDisable());
  HitWallEffect(wall.point.x, wall.point.y);
}

void Arrow::HitWallEffect(float x, float y) { PoolManager::SpawnAt(PoolManager::TemplateName::BowHit, {x, y}); }

Routine Arrow::WailForDisable() {
  co_await Seconds(Random::Range(kMinTumbleSeconds, kMaxTumbleSeconds));
  DisableBullet();
}

void Arrow::ShedBloodAtTip() const { ShedBloodAt(GetNode().Position() + GetNode().Right() * kTipDistance); }

}  // namespace kerflop
