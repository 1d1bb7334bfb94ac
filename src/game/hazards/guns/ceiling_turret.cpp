/*
 * Runs two barrels off one clip. Both turn to the same angle, but shots, flashes and recoil go to
 * whichever barrel is next, and Shoot passes the turn on. Aiming and firing wait until a target is
 * level with the turret or below it.
 */
#include "game/hazards/guns/ceiling_turret.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/guns/recoil.h"

namespace kerflop {
namespace {

constexpr float kKick = 0.1f;

// Each half of the recoil takes a little under half the time between shots.
constexpr float kStrokesPerCountdown = 2.2f;

}  // namespace

void CeilingTurret::InitComponent() {
  ClipGun::InitComponent();
  char number = '1';
  for (Barrel& barrel : barrels) {
    // Children are found by numbered names, such as axis1 and axis2.
    const auto find = [&](const std::string& name) { return FindChild(*this, name + number); };
    barrel = {find("axis"), find("mainImage"), find("muzzleEffect"), find("bulletSpawn")};
    if (barrel.mainImage) mainImages.push_back(barrel.mainImage->Get<SpriteRenderer>());
    ++number;
  }
}

void CeilingTurret::onFrame() {
  const auto target = FindTarget();
  if (isActive() && target && target->y <= GetNode().Position().y) ClipGun::onFrame();
}

void CeilingTurret::RotationAxisToTarget() {
  const auto target = FindTarget();
  if (!target || !axis) return;
  // Half a turn is taken off because the barrels point along -x. A target straight below, at -90,
  // gives -270, which turns -x downwards.
  const float wanted = AngleToPointAt(*axis, *target) - 180;
  for (const Barrel& barrel : barrels) {
    if (barrel.axis) TurnTowards(*barrel.axis, wanted, rotationSpeed);
  }
}

void CeilingTurret::MuzzleEffect() {
  if (const Ref<Node> flash = NextBarrel().muzzleEffect) FlashMuzzle(*flash);
}

void CeilingTurret::Shoot() {
  PlayShootAudio();
  --bulletCount;
  const Barrel& barrel = NextBarrel();
  // The barrel for this shot is already picked above, so the switch only affects the next one.
  // Starting from 2, the order is 2, 1, 2.
  lastGunShoot = lastGunShoot == 1 ? 2 : 1;
  if (barrel.bulletSpawn) LaunchBulletFrom(*barrel.bulletSpawn);

  // A kick still under way is left to finish.
  if (!barrel.mainImage || Tweens::IsTweening(*barrel.mainImage)) return;
  const float stroke = countdown / kStrokesPerCountdown;
  // A countdown of 0.22 gives two strokes of 0.1, just short of the next shot.
  Recoil{kKick, stroke, stroke}.Play(*barrel.mainImage, 0);
}

}  // namespace kerflop
