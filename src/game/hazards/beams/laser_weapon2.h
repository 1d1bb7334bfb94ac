#pragma once

#include "game/hazards/beams/beam_weapon.h"

namespace kerflop {

/// Fires short, heavy pulses, and holds its barrel still while each one fades.
class LaserWeapon2 : public BeamWeapon {
  void InitInformation() override;
  void RotationAxisToTarget() override;
  void Shoot() override;

  void ActiveLaserLine(Vec2 end);
  Routine DisableLaserLineAuto();

  float originalLaserWidth = 0;
  bool readyForShoot = true;  ///< No pulse is showing.
};

}  // namespace kerflop
