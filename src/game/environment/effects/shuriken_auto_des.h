#pragma once

#include "game/environment/effects/self_removing_effect.h"

namespace kerflop {

/// Looks at its effect twice a second, and removes it once it has played out.
class ShurikenAutoDes : public SelfRemovingEffect {
 public:
  ShurikenAutoDes() : SelfRemovingEffect(/*isDestroy=*/true) {}

 private:
  static constexpr float kCheckSeconds = 0.5f;

  void onEnable() override { StartRoutine(CheckAlive()); }

  Routine CheckAlive() {
    do {
      co_await Seconds(kCheckSeconds);
    } while (ps->IsAlive());
    Remove();
  }
};

}  // namespace kerflop
