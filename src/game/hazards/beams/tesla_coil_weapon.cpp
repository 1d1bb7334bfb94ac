/*
 * Counts down between strikes and, when one falls due with the rider in range, plays a sound,
 * shocks him and flashes the bolts. The work is done on every tenth frame, and the countdown
 * stands still while there is no target. The shock has to pass a pause that all coils share; the
 * sound and the bolts do not.
 */
#include "game/hazards/beams/tesla_coil_weapon.h"

#include "framework/core/transform_utility.h"
#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/throttle.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kDameScore = 29;
constexpr float kShockImpulse = 170;
constexpr int kFramesPerCheck = 10;
constexpr float kDrawnBoltLength = 10;
constexpr float kSecondsPerBolt = 0.05f;

/// What all coils share.
struct Coils {
  // Coils that fire within 0.2 s of each other deliver one shock between them.
  Throttle lastTimeShockTarget{0.2f};
};

}  // namespace

void TeslaCoilWeapon::Describe(Fields& fields) {
  fields.Add("attackRadius", attackRadius);
  fields.Add("countdown", countdown);
}

void TeslaCoilWeapon::onCreate() {
  lightningAxis = FindChild(*this, "lightningAxis");
  lightnings = lightningAxis->Children();
  hitEffect = FindChild<ParticleEffect>(*this, "hitEffect");
  timeToNextShoot = countdown * Random::Range(1.0f, 1.5f);
  attackAudioSource = AddSound(*this, "QuilloAudio/TeslaShock");
}

void TeslaCoilWeapon::onFrame() {
  ++frame;
  if (!isActive() || frame % kFramesPerCheck != 0 || !FindTarget()) return;
  // Counts for ten frames at once, as this line is reached on one frame in ten at most.
  if (CountDown(timeToNextShoot, kFramesPerCheck) > 0) return;

  // Reset before the range test, or an overdue strike would go off as soon as the rider came near.
  timeToNextShoot = countdown * Random::Range(0.9f, 1.1f);
  if (!IsInAttackArea()) return;
  PlayIfSoundOn(attackAudioSource);
  ShockTarget();
  LightningEffect();
}

void TeslaCoilWeapon::ShockTarget() {
  if (!Launch::State<Coils>().lastTimeShockTarget.TryPass()) return;
  const Ref<Node> center = VehicleManager::CurrentBody()->GetTransformCenter();
  if (!center) return;
  if (const auto limb = center->Get<BodyPart>()) limb->myParentManager->HitByLightning(kShockImpulse, kDameScore);
}

Routine TeslaCoilWeapon::LightningEffectAuto() {
  co_await NextFrame();
  // Asked again, as the target may have gone during the wait.
  const auto target = FindTarget();
  if (!target) co_return;

  hitEffect->GetNode().SetPosition(*target);
  hitEffect->Play();
  lightningAxis->SetRotation(AngleToPointAt(*lightningAxis, *target));
  // Stretches the bolt along its length only: a target 15 away gives an x scale of 1.5.
  lightningAxis->SetLocalScale({Distance(lightningAxis->Position(), *target) / kDrawnBoltLength, 1});
  for (const Ref<Node>& bolt : lightnings) {
    bolt->SetActive(true);
    co_await Seconds(kSecondsPerBolt);
    bolt->SetActive(false);
  }
}

}  // namespace kerflop
