/*
 * Turns a hard enough knock into a delayed blast. A contact compares the relative speed with what
 * the barrel withstands, and the first to exceed it lights a short fuse. When that runs out, the
 * vehicle's pieces and one limb are pushed away, and then the barrel is replaced by its effect.
 * ForceExplosion can also be called directly, which skips both the test and the fuse.
 */
#include "game/hazards/explosives/quillo_tnt.h"

#include "game/hazards/hazard_common.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/audio/sound_names.h"
#include "game/run/game_config.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kFuseSeconds = 0.05f;
constexpr float kBlastRadius = 3.3f;
constexpr float kVehicleImpulse = GameConfig::FORCE_TNT / 7;

// What is made to carry barrels may rattle them harder.
constexpr std::string_view kCarrierTag = "TntContain";
// With a minExplodeForce of 10, a carrier must hit at more than 22, anything else at more than 10.
constexpr float kCarrierTolerance = 2.2f;

}  // namespace

void QuilloTNT::Describe(Fields& fields) {
  fields.Add("vehicleLayer", vehicleLayer);
  fields.Add("bodyPartLayer", bodyPartLayer);
  fields.Add("minExplodeForce", minExplodeForce);
  fields.Add("quilloTNTlayer", quilloTNTlayer);
}

void QuilloTNT::onCreate() {
  rb2 = Get<RigidBody>();
  explosion = GetNode().Child(0).Get<ParticleEffect>();
}

void QuilloTNT::onContact(const Contact& contact) {
  // Further knocks while the fuse burns must not start a second blast.
  if (isWailForExplode) return;
  const Ref<RigidBody> otherBody = contact.other.Get<RigidBody>();
  // Whatever has no body counts as standing still, so the barrel's own speed decides.
  const float speed = Distance(otherBody ? otherBody->Velocity() : Vec2(0), rb2->Velocity());
  const float tolerance = contact.other.GetNode().tag == kCarrierTag ? kCarrierTolerance : 1;
  if (speed <= minExplodeForce * tolerance) return;
  isWailForExplode = true;
  StartRoutine(ExplodeDelay());
}

Routine QuilloTNT::ExplodeDelay() {
  co_await Seconds(kFuseSeconds);
  ForceExplosion();
}

void QuilloTNT::ForceExplosion() {
  const Node& own = GetNode();
  for (const Ref<Collider>& piece : Physics::OverlapCircleAll(own.Position(), kBlastRadius, vehicleLayer)) {
    if (const Ref<RigidBody> body = piece->Get<RigidBody>())
      body->AddForce(DirectionBetween(own, piece->GetNode()) * kVehicleImpulse, ForceMode::Impulse);
  }
  // Unlike the query above, this yields a single collider, so at most one limb is thrown.
  const Ref<Collider> caught = Physics::OverlapCircle(own.Position(), kBlastRadius, bodyPartLayer);
  if (const Ref<BodyPart> limb = caught ? caught->Get<BodyPart>() : nullptr)
    limb->AddForce(DirectionBetween(own, limb->GetNode()) * GameConfig::FORCE_TNT, ForceMode::Impulse);
  ExplodeAction();
}

void QuilloTNT::ExplodeAction() {
  AudioManager::PlaySource(SoundNames::explosion(), GetNode());
  explosion->Play();
  explosion->GetNode().SetParent(GetNode().Parent());  // It has to outlive the barrel.
  Destroy(GetNode());
}

}  // namespace kerflop
