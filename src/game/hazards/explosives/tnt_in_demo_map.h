#pragma once

#include "game/hazards/explosives/tnt_crate.h"

namespace kerflop {

/// A crate for show: it ignores the hazard switch, deals no damage and sets off its neighbours at once.
class TntInDemoMap : public TntCrate<TntInDemoMap, Component> {
 public:
  /// Goes off as a neighbour: it throws nobody and sets off nothing further.
  void ForceExplosion() { ExplodeHarmlessly(kLingerSeconds); }

 private:
  static constexpr float kLingerSeconds = 0.3f;

  void onTrigger(Collider& other) override {
    if (ExplodeUnder(other)) SetOffNeighbours();
  }
};

}  // namespace kerflop
