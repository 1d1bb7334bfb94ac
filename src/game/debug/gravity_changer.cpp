/*
 * Starts without gravity, restores the default on a tap, and turns gravity towards the pointer
 * while it is held.
 */
#include "game/debug/gravity_changer.h"

#include "framework/touch/touch_supporter.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace kerflop {

void GravityChanger::Describe(Fields& fields) { fields.Add("character", character); }

void GravityChanger::onStart() {
  Physics::SetGravity({0, 0});
  TouchSupporter::RecognizeTap([](const auto&) { Physics::SetGravity(Physics::kDefaultGravity); }, 1, 1);
}

void GravityChanger::onFrame() {
  if (!Input::IsHeld()) return;
  const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  // Only the direction changes: strength 10 stays 10. Zero gravity also stays zero, so holding has
  // no effect before the tap.
  Physics::SetGravity(Normalized(pointer - character->Position()) * Length(Physics::Gravity()));
}

}  // namespace kerflop
