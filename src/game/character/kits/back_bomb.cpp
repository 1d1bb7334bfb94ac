#include "game/character/kits/back_bomb.h"

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {
namespace {

constexpr float kImpulse = 2000;

}  // namespace

void BackBomb::onCreate() {
  ps = FindChild<ParticleEffect>(*this, "Explosion");
  bomb = FindChild(*this, "bomb");
}

void BackBomb::UseKit() {
  Kit::UseKit();
  if (attachedRigidBody) Contemplator::Log("Sending force to", attachedRigidBody->Path());
  BlowUp(*ps, *bomb, kImpulse);
}

}  // namespace kerflop
