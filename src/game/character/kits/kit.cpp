/*
 * Covers what the kits have in common: hanging on to a limb of the current rider, and the blast
 * that ends some of them. The blast pushes whatever body the attachment found, and does without
 * the push if there was none.
 */
#include "game/character/kits/kit.h"

#include "framework/scheduling/lwatcher.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/audio/audio_manager.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr Vec3 kParkingPlace{0, 70, 0};
constexpr float kLingerSeconds = 0.6f;

}  // namespace

void Kit::Describe(Fields& fields) {
  fields.Add("attachedPartName", attachedPartName);
  fields.Add("localPosition", localPosition);
  fields.Add("localEulerAngles", localEulerAngles);
}

Routine Kit::DelaySS() {
  GetNode().SetPosition3(kParkingPlace);
  co_await NextFrame();

  const Ref<Body> body = VehicleManager::CurrentBody();
  const Ref<Node> limb = body ? body->GetPart(attachedPartName) : nullptr;
  // Without such a limb the kit stays at its parking place.
  if (!limb) co_return;
  attachedSceneObject = limb;
  attachedRigidBody = limb->Get<RigidBody>();
  attachedTransform = limb;
  GetNode().SetParent(attachedTransform);
  // The parent is set first, because these values are relative to the limb.
  GetNode().SetLocalPosition3(localPosition);
  GetNode().SetLocalRotation(localEulerAngles.z);
}

void Kit::BlowUp(ParticleEffect& explosion, Node& casing, float impulse) {
  explosion.Play();
  // The casing is shrunk, not destroyed with its node, so the explosion and its sound have until
  // the delayed removal to play out.
  casing.SetLocalScale(0);
  if (attachedRigidBody) {
    const Vec3 away = Normalized(attachedRigidBody->GetNode().Position3() - GetNode().Position3());
    attachedRigidBody->AddForce(Vec2(away) * impulse, ForceMode::Impulse);
  }
  AudioManager::PlaySource(SoundNames::long_explosion(), GetNode());
  LWatcher::Schedule({*this, [this] { Destroy(GetNode()); }}, kLingerSeconds);
}

}  // namespace kerflop
