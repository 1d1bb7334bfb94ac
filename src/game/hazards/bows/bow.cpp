/*
 * Gives an automatic weapon eight shots and a sample arrow that vanishes with each shot, to return
 * half a countdown later while any shots are left.
 */
#include "game/hazards/bows/bow.h"

#include "framework/core/transform_utility.h"
#include "platform/core/random.h"

namespace kerflop {
namespace {

constexpr int kArrows = 8;
constexpr float kSecondsToFirstShot = 0.75f;

// In a slot tilted by just this much, the bow starts out pointing away from the slope.
constexpr float kSlopedSlotAngle = 315;
constexpr float kAimOnSlopedSlot = 90;

}  // namespace

void BowBase::InitComponent() {
  WeaponAutoAtk::InitComponent();
  sampleArrow = FindChild(*this, "sampleArrow");
}

void BowBase::InitInformation() {
  WeaponAutoAtk::InitInformation();
  bulletCount = kArrows;
  // The first shot comes after 0.675 to 0.825 s.
  timeToNextShoot = Random::Range(0.9f, 1.1f) * kSecondsToFirstShot;
}

void BowBase::AwakeRotation() {
  const Ref<Node> slot = GetNode().Parent();
  // Compares the turn between the two angles, so a slot at -45 counts as 315 too.
  if (slot && DeltaAngle(slot->LocalRotation(), kSlopedSlotAngle) == 0) axis->SetLocalRotation(kAimOnSlopedSlot);
}

void BowBase::Shoot() {
  WeaponAutoAtk::Shoot();
  StartRoutine(SampleArrowWhenShoot());
}

Routine BowBase::SampleArrowWhenShoot() {
  sampleArrow->SetActive(false);
  if (bulletCount <= 0) co_return;
  co_await Seconds(countdown / 2);
  sampleArrow->SetActive(true);
}

void Bow::InitAudio() {
  // The base goes first, so that the bow's own sound is the one that stays in shootAudioSource.
  WeaponAutoAtk::InitAudio();
  shootAudioSource = AddSound(*this, "Audios/bow");
}

}  // namespace kerflop
