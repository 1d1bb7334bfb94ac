/*
 * Resolves a cannonball's impact as an area hit. Whatever was touched only triggers it; the limbs
 * to strike come from a circle around the ball.
 */
#include "game/hazards/guns/cannon_bullet.h"

#include "game/character/effects/blood_generator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kMostLimbsHit = 3;

}  // namespace

void CannonBullet::Describe(Fields& fields) {
  fields.Add("explodeRadius", explodeRadius);
  fields.Add("layerHitBullet", layerHitBullet);
}

void CannonBullet::InitInformation() {
  dameScore = BodyPart::normalDame;
  forceToCharacter = 80;
  lifeTime = 2;
  hitEffect = PoolManager::TemplateName::CannonHit;
}

void CannonBullet::OnBulletHit(Collider& /*collider*/) {
  const auto caught = Physics::OverlapCircleAll(GetNode().Position(), explodeRadius, layerHitBullet);
  int limbsHit = 0;
  for (const Ref<Collider>& collider : caught) {
    const auto limb = collider->Get<BodyPart>();
    if (!limb) continue;
    // Pushed along the ball's heading and not outwards from the burst.
    Strike(*limb, GetNode().Right() * forceToCharacter, dameScore);
    // Blood is shed once at most, and not at all if the first collider found is no limb.
    if (collider == caught.front()) ShedBloodAt(limb->GetNode().Position());
    // Only limbs count: after limb, wall, limb, limb the loop stops.
    if (++limbsHit == kMostLimbsHit) break;
  }
  CreateHitEffect();
  DisableBullet();
}

}  // namespace kerflop
