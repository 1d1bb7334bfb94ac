#pragma once

#include "game/environment/effects/self_removing_effect.h"

namespace kerflop {

/// Removes its effect after the longest that one of its particles lives.
class ParticleSuriken : public SelfRemovingEffect {
 public:
  ParticleSuriken() : SelfRemovingEffect(/*isDestroy=*/false) {}

 private:
  void onEnable() override { StartRoutine(CheckParticleDead()); }

  Routine CheckParticleDead() {
    co_await Seconds(ps->MaxLifetime());
    Remove();
  }
};

}  // namespace kerflop
