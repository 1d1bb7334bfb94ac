/*
 * Turns what a limb touches into damage, sound, blood and overlay effects. Contacts and hazards
 * store a pending damage, and the frame step takes it, clears it and chooses between a flash, a
 * broken bone and slow motion. The overlay state decides which effect may start, and the callbacks
 * at the end of the fades move it on, so the state and the tweens have to stay in step. Hazard
 * scores are throttled across all limbs, while the signals for the first bleeding and the first
 * break fire once per limb.
 */
#include "game/character/ragdoll/body_part.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/core/supporter.h"
#include "game/character/effects/blood_generator.h"
#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/environment/teleport_gate.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/game_config.h"
#include "game/run/kerflop_manager.h"
#include "game/run/time_variance_agency.h"
#include "platform/physics/contact.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kHardContactSpeed = 20;
constexpr float kBloodyWallSpeed = 40;
constexpr float kSharpDamage = 17;
constexpr float kFireDamage = 14;
constexpr float kBonfireSeconds = 2;
constexpr float kCryChanceOnContact = 0.1f;
constexpr float kCryChanceOnBreak = 0.7f;

constexpr float kOverlayFadeIn = 0.2f;
constexpr float kOverlayHold = 0.2f;
constexpr float kHitFadeOut = 0.4f;
constexpr float kBoneFadeOut = 0.1f;
constexpr float kBurntSeconds = 3;

/// Where a rider may come out by an exit, nearest first and up before aside before down.
std::vector<Vec2> AsidesOfAnExit() {
  constexpr float kStep = 0.5f;
  constexpr int kSteps = 6;  // As far as a gate is high.
  const Vec2 ways[] = {kUp, kUp - kRight, kUp + kRight, -kRight, kRight, -kUp - kRight, -kUp + kRight, -kUp};
  std::vector<Vec2> asides{Vec2()};
  for (int step = 1; step <= kSteps; ++step) {
    // Normalizing puts the diagonals at the same distance as the straight ways, so each step is a
    // ring: 0.5 away at first and 3 at last.
    for (const Vec2& way : ways) asides.push_back(Normalized(way) * (kStep * static_cast<float>(step)));
  }
  return asides;
}

/// Shared by all limbs, so that a whole body in the spikes counts once and not fourteen times.
struct HazardThrottles {
  Throttle lastTimeGetScoreFromSharkObject{0.2f, 0};
  Throttle lastTimeBleedBySharkObject{0.3f, 0};
  Throttle lastTimeAddDameScoreByFire{3, 0};
};

HazardThrottles& Throttles() { return Launch::State<HazardThrottles>(); }

}  // namespace

void BodyPart::AddDameFromProps(float dame) {
  // The limb is hurt even when there is no run to score it for.
  relativeDamage = dame;
  const auto run = KerflopManager::instance();
  if (run && run->characterStatistics()) run->characterStatistics()->AddDameFromProps(dame);
}

void BodyPart::onContact(const Contact& contact) {
  const float speed = Length(contact.relativeVelocity);
  // Stored before the handlers run, so a sharp obstacle can replace it. A hit at speed 60 that
  // passes the score throttle leaves 17 pending, which makes a flash and not a break. A contact
  // with any other tag counts by its speed alone.
  relativeDamage = speed;
  const std::string& tag = contact.other.GetNode().tag;
  if (tag == Tags::ScalingBlock) HitScalingBlock(contact, speed);
  if (tag == Tags::SharpObstace) HitSharpObstacle(contact);
  if (tag == Tags::Wall) HitWall(contact, speed);
}

void BodyPart::HitScalingBlock(const Contact& contact, float speed) {
  // Bleeding depends on the limb's own speed, the sound and the cry below on the speed of the
  // contact.
  if (Length(rb2->Velocity()) > kHardContactSpeed) {
    AddBleedRatio();
    ShedBloodAt(contact.point);
  }
  if (speed > kHardContactSpeed) {
    AudioManager::PlaySource(SoundNames::fall(), GetNode());
    MaybeCryOut(kCryChanceOnContact);
  }
}

void BodyPart::HitSharpObstacle(const Contact& contact) {
  if (Throttles().lastTimeGetScoreFromSharkObject.TryPass()) AddDameFromProps(kSharpDamage);
  // Not throttled, because it has an effect only once per limb anyway.
  AddBleedRatio();
  if (Throttles().lastTimeBleedBySharkObject.TryPass()) ShedBloodAt(contact.point);
}

void BodyPart::HitWall(const Contact& contact, float speed) {
  AudioManager::PlaySource(SoundNames::fall(), GetNode());
  // At speed 25 the limb may cry out but sheds no blood; at 45 both can happen.
  if (speed > kHardContactSpeed) MaybeCryOut(kCryChanceOnContact);
  if (speed > kBloodyWallSpeed) ShedBloodAt(contact.point);
}

void BodyPart::MaybeCryOut(float probability) {
  if (Supporter::RandomBool(probability)) AudioManager::PlaySource(SoundNames::ouch(), GetNode());
}

void BodyPart::onTrigger(Collider& other) {
  if (other.GetNode().tag == Tags::Bonfire) {
    Burned(kBonfireSeconds);
    // The fire damage of 14 lies below the flash threshold of 15, so it adds to the score without
    // a flash.
    if (Throttles().lastTimeAddDameScoreByFire.TryPass()) AddDameFromProps(kFireDamage);
  }
  CheckContactWithTeleportGate(other);
}

void BodyPart::CheckContactWithTeleportGate(const Collider& other) {
  if (!contactWithTeleportGate || other.GetNode().tag != Tags::TeleportGate) return;
  const auto gate = other.Get<TeleportGate>();
  if (!gate || !gate->IsActive()) return;
  // He comes out as far from the far exit as he went in by this one, unless that leaves any of him in the ground (a
  // gate set against it): then as near to the far exit as there is room. Where there is none, the gate lets him by.
  const Vec2 translation = gate->GetTranslationToExitPos();
  if (myParentManager->TranslationInTeleport(translation)) return gate->TriggerThisGate();
  // Takes this limb to the gate's exit position, moved by the same translation. With the limb at
  // (2, 1), the exit position at (3, 1) and a translation of (10, 0), this is (11, 0), and the
  // limb would land at (13, 1).
  const Vec2 ontoTheExit = translation + gate->ExitPosition() - rb2->Position();
  // The first place that is accepted ends the search, so the order of the list decides where he
  // comes out.
  for (const Vec2& aside : AsidesOfAnExit()) {
    if (myParentManager->TranslationInTeleport(ontoTheExit + aside)) return gate->TriggerThisGate();
  }
}

void BodyPart::onFrame() {
  // Taking and clearing the value in one go means that a hit is judged once.
  const float damage = std::exchange(relativeDamage, 0);
  // Tested apart from the rest, so time slows even when the limb cannot break again yet. Damage of
  // 20 flashes, 35 breaks, and 50 breaks and slows time.
  if (damage >= dameTurnToSlowMode) TimeVarianceAgency::EnterSlowMotionMode(TimeVarianceAgency::kSlowMotionSeconds);
  if (damage > normalDame) {
    BreakBone();
  } else if (damage > lowDame) {
    Flash();
  }
}

void BodyPart::Flash() {
  // A running flash is not restarted, and a break or the burnt look is not overwritten.
  if (hitShowing() || isBurnBlack()) return;
  overlays = Overlays::Flashing;
  Pulse(*hitSR, kWhite, kOverlayHold, kHitFadeOut, [this] { overlays = Overlays::Clear; });
}

void BodyPart::BreakBone() {
  // A plain flash does not block a break, which then takes over the hit overlay.
  if (boneBroken()) return;
  AddBreakBoneRatio();
  TimeVarianceAgency::BreakBone();
  overlays = Overlays::BoneBreaking;
  MaybeCryOut(kCryChanceOnBreak);
  AudioManager::PlaySource(SoundNames::bone_breaking(), GetNode());
  onBoneBreak.Emit();

  // The bone overlay always fades before the hit overlay.
  Pulse(*boneSR, kWhite, kOverlayHold, kBoneFadeOut, [this] { overlays = Overlays::BoneBroken; });
  // The bone overlay is done after 0.5 seconds and this one after 0.8. Changing the durations so
  // that this one ends first would leave the state at a broken bone, and block further breaks.
  Pulse(*hitSR, kWhite, kOverlayHold, kHitFadeOut, [this] { overlays = Overlays::Clear; });
}

void BodyPart::ShowBurnBlack() {
  overlays = Overlays::Burnt;  // This cuts short a flash, and a break, with their ends.
  // The holds of 2.4 and 2.7 seconds make both overlays last three seconds in all. This one ends
  // with an empty callback, because the bone overlay's end clears the state.
  Pulse(*hitSR, kBlack, kBurntSeconds - kOverlayFadeIn - kHitFadeOut, kHitFadeOut, [] {});
  Pulse(*boneSR, kWhite, kBurntSeconds - kOverlayFadeIn - kBoneFadeOut, kBoneFadeOut,
        [this] { overlays = Overlays::Clear; });
}

void BodyPart::Pulse(SpriteRenderer& overlay, Color color, float holdSeconds, float fadeOutSeconds,
                     const std::function<void()>& done) {
  // Stops the previous pulse on this overlay, so that its end cannot change the state in the
  // middle of the new one.
  Tweens::Kill(overlay);
  // The callback is copied into the lambda, since the caller's temporary is gone when the fade-in
  // ends. The overlay is held by reference and has to outlive that.
  Tweens::Tint(overlay, color, kOverlayFadeIn).Eased(Ease::InSine).OnComplete(*this, [=, this, &overlay] {
    Tweens::Fade(overlay, 0, fadeOutSeconds).Eased(Ease::OutSine).After(holdSeconds).OnComplete(*this, done);
  });
}

void BodyPart::AddBleedRatio() {
  // The exchange returns the old flag, so the signal goes out the first time and later calls do
  // nothing.
  if (!std::exchange(bleedInFirst, true)) onBleedFirstTime.Emit(hurtRatioBleed);
}

void BodyPart::AddBreakBoneRatio() {
  if (!std::exchange(breakInFirst, true)) onBoneBreakFirstTime.Emit(hurtRatio);
}

}  // namespace kerflop
