/*
 * Adds endless ammunition, a staggered first shot and a recoil to the automatic weapon.
 */
#include "game/hazards/guns/cannon.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/guns/recoil.h"
#include "platform/core/random.h"

namespace kerflop {
namespace {

constexpr float kKick = -0.2f;

}  // namespace

void Cannon::InitComponent() {
  WeaponAutoAtk::InitComponent();
  mainShake = FindChild(*this, "mainShake");
  if (mainShake) originalMainPos = mainShake->LocalPosition();
}

void Cannon::InitInformation() {
  WeaponAutoAtk::InitInformation();
  ammunition = PoolManager::TemplateName::CannonBullet;
  // A countdown of 2 gives 1.4 to 2.6, so that cannons side by side do not fire in step.
  timeToNextShoot = countdown * Random::Range(0.7f, 1.3f);
  bulletCount = kUnlimited;
}

void Cannon::Shoot() {
  WeaponAutoAtk::Shoot();
  // Kick and return take 0.6 of the countdown together, so the barrel is home before the next
  // shot.
  if (mainShake) Recoil{kKick, countdown / 10, countdown / 2}.Play(*mainShake, originalMainPos.x);
}

}  // namespace kerflop
