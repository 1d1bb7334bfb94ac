/*
 * Spends its spin time in the physics step, pushing the limb up and flipping the blade, then
 * shrinks the kit away.
 */
#include "game/character/kits/pinwheel.h"

#include "framework/core/transform_utility.h"
#include "game/run/audio/audio_manager.h"
#include "platform/core/clock.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kSpinSeconds = 2;
constexpr float kLift = 2000;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void Pinwheel::onCreate() {
  blade = FindChild(*this, "Blade");
  if (blade) bladeSR = blade->Get<SpriteRenderer>();
}

void Pinwheel::UseKit() {
  Kit::UseKit();
  spinningTime += kSpinSeconds;
  AudioManager::PlaySource(SoundNames::helicopter(), GetNode());
}

void Pinwheel::onPhysicsStep() {
  if (spinningTime <= 0) return;
  // Mirroring the sprite at each step makes the blade look as if it turns.
  bladeSR->flipX = !bladeSR->flipX;
  // Scaled by the step time, the impulses add up to a steady force of 2000.
  if (attachedRigidBody) attachedRigidBody->AddForce(kUp * (kLift * Time::Delta()), ForceMode::Impulse);
  // Later steps return at the top, so the shrinking starts once per spin.
  if (CountDown(spinningTime) <= 0)
    Tweens::Scale(GetNode(), 0, kShrinkSeconds).OnComplete(*this, [this] { Destroy(GetNode()); });
}

}  // namespace kerflop
