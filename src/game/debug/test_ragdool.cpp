/*
 * Kicks a randomly chosen body upwards with force fc at each press, skipping an empty choice, and
 * sets the camera to the target's position every frame.
 */
#include "game/debug/test_ragdool.h"

#include "framework/core/supporter.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace kerflop {

void testRagdool::Describe(Fields& fields) {
  fields.Add("fc", fc);
  fields.Add("target", target);
}

void testRagdool::onFrame() {
  if (Input::WasPressed()) {
    if (const Ref<RigidBody> body = Supporter::RandomSet(rbs)) body->AddForce(kUp * fc);
  }
  Camera::Main()->GetNode().SetPosition(target->Position());
}

}  // namespace kerflop
