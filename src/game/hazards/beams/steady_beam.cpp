#include "game/hazards/beams/steady_beam.h"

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

  const bool wanted = inAttackArea && FindTarget();
  if (wanted) {
    SetLaserLinePosition(CastBeam());
    if (frame % kFramesPerBurn == 0) BurnWhatWasHit(pause, dameScore);
  }
  if (wanted != turnOnLaser) SwitchBeam(wanted);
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
