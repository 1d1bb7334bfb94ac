/*
 * Waits a few frames, then sets one shared material on the components that its flags choose, and
 * goes. It acts once, so a collider added later is not touched.
 */
#include "game/environment/terrain/physics_mat_2d_setter.h"

#include "framework/scheduling/lwatcher.h"
#include "game/environment/terrain/physics_mat_2d_generator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kFramesToWait = 3;

}  // namespace

void PhysicsMat2DSetter::Describe(Fields& fields) {
  fields.Add("all", all);
  fields.Add("rigidBody", rigidBody);
  fields.Add("boxCollider", boxCollider);
  fields.Add("circleCollider", circleCollider);
  fields.Add("polygonCollider", polygonCollider);
  fields.Add("capsuleCollider", capsuleCollider);
  fields.Add("friction", friction);
  fields.Add("bounciness", bounciness);
}

void PhysicsMat2DSetter::onStart() {
  // The lambda holds a `Ref` rather than `this`, because the component may be destroyed before the
  // frames have passed.
  LWatcher::ScheduleFrames(
      [self = Ref<PhysicsMat2DSetter>(*this)] {
        if (self) self->Apply();
      },
      kFramesToWait);
}

template <class T>
void PhysicsMat2DSetter::ApplyToFirst(bool wanted) {
  const Ref<T> target = Get<T>();
  // `all` overrides the single flags. A component that the node lacks is skipped, so a flag may be
  // set without it.
  if (target && (all || wanted)) target->SetMaterial(PhysicsMat2DGenerator::GetPhysicsMaterial(friction, bounciness));
}

void PhysicsMat2DSetter::Apply() {
  ApplyToFirst<RigidBody>(rigidBody);
  ApplyToFirst<BoxCollider>(boxCollider);
  ApplyToFirst<CircleCollider>(circleCollider);
  ApplyToFirst<PolygonCollider>(polygonCollider);
  ApplyToFirst<CapsuleCollider>(capsuleCollider);
  Destroy(*this);
}

}  // namespace kerflop
