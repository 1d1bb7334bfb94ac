#pragma once

#include "game/environment/prop_base.h"
#include "game/hazards/explosives/tnt_crate.h"

namespace kerflop {

/// A crate that blows up under the first limb to touch it, and sets off the crates around it a moment later.
class TNT : public TntCrate<TNT, PropBase> {
 public:
  /// Goes off as a neighbour: it hurts nobody and sets off nothing further.
  void ForceExplosion() { ExplodeHarmlessly(explodingTime); }

  void Describe(Fields& fields) override;

 private:
  void onTrigger(Collider& other) override;
  void onPhysicsStep() override;

  float explodingTime = 1;
};

}  // namespace kerflop
