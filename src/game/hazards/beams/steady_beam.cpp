#include "game/hazards/beams/steady_beam.h"

#include <utility>

namespace kerflop {
namespace {

constexpr int kFramesPerCast = 3;
constexpr int kFramesPerBurn = 6;

}  // namespace

void SteadyBeam::InitInformation() {
  BeamWeapon::InitInformation();
  timeToNextShoot = kNever;
}

void SteadyBeam::onFrame() {
  BeamWeapon::onFrame();
  if (frame % kFramesPerCast != 0) return;

  // With no rider left to aim at, the beam goes out rather than stay lit where he was.
  const bool inRange = inAttackArea && FindTarget();
  const bool wasInRange = std::exchange(inAttackAreaNearestFrame, inRange);
  if (!inRange) {
    if (wasInRange && turnOnLaser) SwitchBeam(false);
    return;
  }
  if (!wasInRange && !turnOnLaser) SwitchBeam(true);

  const Vec2 end = CastBeam();
  if (frame % kFramesPerBurn == 0) BurnWhatWasHit(pause, dameScore);
  SetLaserLinePosition(end);
}

void SteadyBeam::SwitchBeam(bool on) {
  turnOnLaser = on;
  laserLine->GetNode().SetActive(on);
  if (on) PlayShootAudio();
  for (const auto& glow : {laserMuzzle, laserHit}) {
    if (on) {
      glow->Play();
    } else {
      glow->Stop();
      glow->Clear();
    }
  }
}

}  // namespace kerflop
