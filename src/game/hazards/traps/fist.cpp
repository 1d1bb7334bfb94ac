#include "game/hazards/traps/fist.h"

#include "framework/core/transform_utility.h"
#include "framework/scheduling/lwatcher.h"
#include "game/character/ragdoll/body_part.h"
#include "platform/core/clock.h"
#include "platform/physics/collider.h"

namespace kerflop {

void Fist::onStart() {
  spring = FindChild(*this, "Spring");
  hook = FindChild(*this, "GloveHook");
  glove = FindChild<RigidBody>(*this, "Glove");
  spring->SetLocalScale({1, s});
  glove->SetPosition(hook->Position());
}

void Fist::onTrigger(Collider& other) {
  if (hitting || !other.Get<BodyPart>()) return;
  const std::string& limb = other.GetNode().name;
  if (!limb.starts_with("vertebra") && !limb.ends_with("thigh")) return;
  hitting = true;
  d = speed;
}

// Both tests look at the length from before this frame's step, and the step is still taken in the frame that ends the
// punch: so the glove overshoots a little at both ends, and a limb that comes in while the spring is still short of its
// rest length only nudges it.
void Fist::onFrame() {
  if (!hitting) return;
  const float was = s;
  if (was > 1) d = -speed;
  if (was < orgS) hitting = false;
  s = was + d * Time::Delta();
  UpdateS();
}

void Fist::UpdateS() {
  spring->SetLocalScale({1, s});
  LWatcher::ScheduleNextFrame({*this, [this] { glove->MovePosition(hook->Position()); }});
}

}  // namespace kerflop
