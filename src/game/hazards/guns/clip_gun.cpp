/*
 * Supplies the clip, sounds and reload that clip guns share, all set by the Model each passes in.
 * Running out of bullets starts Reload, which dims the gun, fills the bar and finally restores the
 * clip. The bar and images are optional, and missing ones are skipped.
 */
#include "game/hazards/guns/clip_gun.h"

#include "framework/core/transform_utility.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace kerflop {
namespace {

constexpr float kReloadSoundLead = 0.5f;
constexpr float kDimmedAlpha = 0.75f;
constexpr float kBrightenSeconds = 0.1f;

}  // namespace

void ClipGun::InitComponent() {
  WeaponAutoAtk::InitComponent();
  // Sets the whole list, so a subclass with more images must add them after calling this, as
  // CeilingTurret does.
  mainImages = {FindChild<SpriteRenderer>(*this, "mainImage")};
  reloadFill = FindChild<Image>(*this, "reloadFill");
  reloadCanvas = FindChild(*this, "reloadCanvas");
  if (reloadCanvas) reloadCanvas->SetActive(false);
}

void ClipGun::InitInformation() {
  WeaponAutoAtk::InitInformation();
  ammunition = model.ammunition;
  timeToNextShoot = model.firstShotDelay;
  bulletCount = model.bulletInAClip;
}

void ClipGun::InitAudio() {
  WeaponAutoAtk::InitAudio();
  shootAudioSource = AddSound(*this, model.shotSound);
  if (model.overlapsShots) consonantSource = AddSound(*this, model.shotSound);
  reloadAudioSource = AddSound(*this, kReloadSound);
}

void ClipGun::PlayShootAudio() {
  // Odd frames use the second source if the model asked for one; otherwise the first plays every
  // shot.
  PlayIfSoundOn(consonantSource && frame % 2 == 1 ? consonantSource : shootAudioSource);
}

Routine ClipGun::Reload() {
  ShowReloadBar();
  FadeImages(kDimmedAlpha, model.dimSeconds);
  // With reloadSeconds at 5, the sound starts at 4.5 and the clip is full at 5. The model must
  // therefore allow at least half a second.
  co_await Seconds(model.reloadSeconds - kReloadSoundLead);
  PlayIfSoundOn(reloadAudioSource);
  co_await Seconds(kReloadSoundLead);
  FadeImages(1, kBrightenSeconds);
  if (reloadCanvas) reloadCanvas->SetActive(false);
  bulletCount = model.bulletInAClip;
}

void ClipGun::ShowReloadBar() {
  if (reloadCanvas) reloadCanvas->SetActive(true);
  if (!reloadFill) return;
  reloadFill->fillAmount = 0;
  Tweens::Field(*reloadFill, reloadFill->fillAmount, 1, model.reloadSeconds);
}

void ClipGun::FadeImages(float alpha, float seconds) {
  for (const Ref<SpriteRenderer>& image : mainImages) {
    if (image) Tweens::Fade(*image, alpha, seconds);
  }
}

}  // namespace kerflop
