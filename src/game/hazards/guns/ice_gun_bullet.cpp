/*
 * Gives an ice shard its damage, frost and freeze. One cooldown decides whether a strike takes
 * effect, so a burst of shards cannot hurt and freeze with every hit. A shard that comes too soon
 * still shows its hit effect and is spent.
 */
#include "game/hazards/guns/ice_gun_bullet.h"

#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/run/throttle.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kFreezeSeconds = 3;
constexpr int kSmallestFrost = 3;  // Radius, in pixels.
constexpr int kLargestFrost = 5;

/// Shared by all shards. One that strikes a wall starts it too.
struct IceCooldown {
  Throttle lastTimeHitByIceBullet{0.2f};
};

}  // namespace

void IceGunBullet::Describe(Fields& fields) { fields.Add("hitColor", hitColor); }

void IceGunBullet::InitInformation() {
  dameScore = 20;
  forceToCharacter = 100;
  hitEffect = PoolManager::TemplateName::IceGunHit;
}

void IceGunBullet::OnBulletHit(Collider& collider) {
  const bool bites = Launch::State<IceCooldown>().lastTimeHitByIceBullet.TryPass();
  if (const auto limb = collider.Get<BodyPart>(); limb && bites) {
    StrikeLimb(*limb);
    // The upper end is left out for whole numbers, hence the added one: the radius is 3, 4 or 5.
    const int radius = Random::Range(kSmallestFrost, kLargestFrost + 1);
    limb->ChangerNormalSpriteColor(PointOfImpact(collider), hitColor, radius, 1);
    // Goes through the manager of the body that the limb belongs to, not the limb alone.
    limb->myParentManager->FreezeCharacterJoints(kFreezeSeconds);
  }
  CreateHitEffect();
  DisableBullet();
}

}  // namespace kerflop
