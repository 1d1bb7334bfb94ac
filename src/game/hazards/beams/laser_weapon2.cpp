/*
 * Burns once, at the moment of the shot, then shows a line that narrows until it is gone. Shoot
 * casts, burns and draws in that order. While the line shows, readyForShoot is false, which also
 * stops the barrel from turning.
 */
#include "game/hazards/beams/laser_weapon2.h"

#include "platform/core/random.h"

namespace kerflop {
namespace {

constexpr float kDameScore = 60;
constexpr float kSecondsAtFullWidth = 0.2f;

}  // namespace

void LaserWeapon2::InitInformation() {
  BeamWeapon::InitInformation();
  timeToNextShoot = countdown * Random::Range(1.0f, 1.5f);
  originalLaserWidth = laserLine->startWidth;
}

void LaserWeapon2::RotationAxisToTarget() {
  if (readyForShoot) BeamWeapon::RotationAxisToTarget();
}

void LaserWeapon2::Shoot() {
  PlayShootAudio();
  const Vec2 end = CastBeam();
  BurnWhatWasHit(SharedPause<LaserWeapon2>(), kDameScore);
  laserMuzzle->Play();
  laserHit->Play();
  ActiveLaserLine(end);
}

void LaserWeapon2::ActiveLaserLine(Vec2 end) {
  // A shot that falls due during a fade still casts and burns, but starts no second fade.
  if (!std::exchange(readyForShoot, false)) return;
  laserLine->GetNode().SetActive(true);
  laserLine->startWidth = originalLaserWidth;
  SetLaserLinePosition(end);
  StartRoutine(DisableLaserLineAuto());
}

Routine LaserWeapon2::DisableLaserLineAuto() {
  co_await Seconds(kSecondsAtFullWidth);
  for (float width = originalLaserWidth / 2; width > 0;) {
    co_await Frames(2);
    // Takes off one frame's time for every two frames waited: a width of 0.4 fades from 0.2 in
    // about 0.4 s.
    width -= Time::Delta();
    laserLine->startWidth = std::max(width, 0.0f);
  }
  readyForShoot = true;
  laserLine->GetNode().SetActive(false);
}

}  // namespace kerflop
