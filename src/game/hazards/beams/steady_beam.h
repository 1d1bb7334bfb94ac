#pragma once

#include "game/hazards/beams/beam_weapon.h"

namespace kerflop {

/// A beam that is on for as long as the rider is in range.
class SteadyBeam : public BeamWeapon {
 protected:
  SteadyBeam(float dameScore, Throttle& pause) : dameScore(dameScore), pause(pause) {}

 private:
  void onFrame() override;
  void InitInformation() override;
  void Shoot() override {}

  void SwitchBeam(bool on);

  float dameScore;
  Throttle& pause;
  bool turnOnLaser = false;
};

}  // namespace kerflop
