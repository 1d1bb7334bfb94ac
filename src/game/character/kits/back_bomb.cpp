/*
 * Goes off as soon as it is used, through the blast that the kits share, with the explosion and
 * casing nodes looked up at creation.
 */
#include "game/character/kits/back_bomb.h"

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "platform/core/launch.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {
namespace {

constexpr float kImpulse = 2000;

struct FirstBomb {
  Ref<BackBomb> bomb;
  bool made = false;
};

}  // namespace

Ref<BackBomb> BackBomb::instance() { return Launch::State<FirstBomb>().bomb; }

void BackBomb::onCreate() {
  // The flag stays set for the rest of the launch, so a later bomb does not take the place of the
  // first, even when that one is gone.
  if (auto& first = Launch::State<FirstBomb>(); !std::exchange(first.made, true)) first.bomb = *this;
  ps = FindChild<ParticleEffect>(*this, "Explosion");
  bomb = FindChild(*this, "bomb");
}

void BackBomb::UseKit() {
  Kit::UseKit();
  if (attachedRigidBody) Contemplator::Log("Sending force to", attachedRigidBody->Path());
  BlowUp(*ps, *bomb, kImpulse);
}

}  // namespace kerflop
