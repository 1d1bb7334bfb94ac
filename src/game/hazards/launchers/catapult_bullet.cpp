/*
 * Carries a pooled stone through one flight: enabling resets it, FlyToTarget gives it a single
 * impulse, and the first touch or the end of its time sends it back to the pool. FlyToTarget must
 * come after enabling, and nothing steers the stone afterwards.
 */
#include "game/hazards/launchers/catapult_bullet.h"

#include "game/environment/pools/pool_manager.h"
#include "game/hazards/hazard_common.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kFlightSeconds = 3;
constexpr int kSlowestSpin = 200;
constexpr int kFastestSpin = 300;
constexpr float kImpulse = 250;

}  // namespace

void CatapultBullet::Describe(Fields& fields) { fields.Add("forceMagnitude", forceMagnitude); }

void CatapultBullet::onEnable() {
  // The stone is reused, so the timer and the hit flag still hold the values of its last flight.
  lifeTime = kFlightSeconds;
  rb2->SetAngularVelocity(static_cast<float>(Random::Range(kSlowestSpin, kFastestSpin)));
  onHit = false;
}

void CatapultBullet::FlyToTarget() {
  if (const auto target = FindTarget())
    rb2->AddForce((*target - GetNode().Position()) * forceMagnitude, ForceMode::Impulse);
}

void CatapultBullet::onFrame() {
  if (CountDown(lifeTime) < 0) DisableBullet();
}

void CatapultBullet::onTrigger(Collider& other) {
  // Several colliders may be touched before the stone is gone; the first one takes the hit.
  if (std::exchange(onHit, true)) return;
  rb2->SetVelocity({});
  Vec2 impact = GetNode().Position();
  if (const auto limb = other.Get<BodyPart>()) {
    Strike(*limb, DirectionBetween(GetNode(), limb->GetNode()) * kImpulse, BodyPart::dameTurnToSlowMode);
    // The shatter effect goes midway: stone at (0, 0) and limb at (2, 0) put it at (1, 0).
    impact = Lerp(impact, limb->GetNode().Position(), 0.5f);
  }
  PoolManager::SpawnAt(PoolManager::TemplateName::CatapultHit, impact);
  DisableBullet();
}

void CatapultBullet::DisableBullet() { PoolManager::Despawn(GetNode(), false); }

}  // namespace kerflop
