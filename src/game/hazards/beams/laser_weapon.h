#pragma once

#include "game/hazards/beams/sinewave.h"
#include "game/hazards/beams/steady_beam.h"

namespace kerflop {

/// The strong steady beam. It ripples if its line has a `Sinewave`.
class LaserWeapon : public SteadyBeam {
 public:
  LaserWeapon() : SteadyBeam(kDameScore, SharedPause<LaserWeapon>()) {}

 private:
  static constexpr float kDameScore = 10;

  void InitComponent() override {
    SteadyBeam::InitComponent();
    lineSineWave = laserLine->Get<Sinewave>();
  }

  // The wave grows out from the barrel.
  void SwitchBeam(bool on) override {
    if (on && lineSineWave) lineSineWave->xLimits.y = 0;
    SteadyBeam::SwitchBeam(on);
  }

  void SetLaserLinePosition(Vec2 end) override {
    if (!lineSineWave) return SteadyBeam::SetLaserLinePosition(end);
    lineSineWave->xLimits.y = Distance(lineSineWave->GetNode().Position(), end);
  }

  Ref<Sinewave> lineSineWave;
};

}  // namespace kerflop
