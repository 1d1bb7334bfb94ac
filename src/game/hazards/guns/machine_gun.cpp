/*
 * Extends the clip gun at three points: it gathers the child parts once, varies the firing delay
 * from gun to gun, and adds cartridges and a recoil to the base shot. A missing child merely drops
 * its effect.
 */
#include "game/hazards/guns/machine_gun.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/guns/recoil.h"
#include "platform/core/random.h"

namespace kerflop {
namespace {

constexpr int kCartridgesPerShot = 2;
constexpr float kKick = -0.03f;

}  // namespace

void MachineGun::InitComponent() {
  ClipGun::InitComponent();
  if (const Ref<Node> parent = FindChild(*this, "mainImageParent")) {
    mainImages.clear();
    for (const Ref<Node>& child : parent->Children()) mainImages.push_back(child->Get<SpriteRenderer>());
  }
  cartoucheEffect = FindChild<ParticleEffect>(*this, "cartoucheEffect");
  mainShake = FindChild(*this, "mainShake");
  // The recoil settles at this stored x, so a shot fired while the part is still displaced cannot
  // make it creep.
  if (mainShake) originalMainPos = mainShake->LocalPosition();
}

void MachineGun::InitInformation() {
  ClipGun::InitInformation();
  timeToNextShoot *= Random::Range(0.9f, 1.1f);
}

void MachineGun::Shoot() {
  ClipGun::Shoot();
  if (cartoucheEffect) cartoucheEffect->Emit(kCartridgesPerShot);
  if (mainShake) Recoil{kKick, countdown / 4, countdown / 4}.Play(*mainShake, originalMainPos.x);
}

}  // namespace kerflop
