#pragma once

#include "game/hazards/beams/beam_weapon.h"

namespace kerflop {

/// A beam that is on for as long as the rider is in range.
class SteadyBeam : public BeamWeapon {
 protected:
  SteadyBeam(float dameScore, Throttle& pause) : dameScore(dameScore), pause(pause) {}

  virtual void SwitchBeam(bool on);

 private:
  void onFrame() override;
  void InitInformation() override;
  void Shoot() override {}

  float dameScore;
  Throttle& pause;
  bool inAttackAreaNearestFrame = false;  ///< The range as the last cast saw it.
  bool turnOnLaser = false;
};

}  // namespace kerflop
