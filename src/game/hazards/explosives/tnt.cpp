/*
 * Handles the touch that sets a crate off, and the time its explosion lasts. The touched limb is
 * hurt at once, while the neighbours follow after a third of that time.
 */
#include "game/hazards/explosives/tnt.h"

#include "game/hazards/explosives/quillo_tnt.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kFuseShareBeforeChain = 1.0f / 3;

}  // namespace

void TNT::Describe(Fields& fields) { fields.Add("explodingTime", explodingTime); }

void TNT::onTrigger(Collider& other) {
  if (!isActive()) return;
  const Ref<BodyPart> limb = ExplodeUnder(other);
  if (!limb) return;
  limb->AddDameFromProps(QuilloTNT::tntDame);
  // Worked out before onPhysicsStep starts eating into explodingTime: a full second gives a third
  // of a second.
  TWatcher::Schedule({*this, [this] { SetOffNeighbours(); }}, explodingTime * kFuseShareBeforeChain);
}

void TNT::onPhysicsStep() {
  if (explosionState != ExplosionState::EXPLODING) return;
  explodingTime -= Time::PhysicsStep();
  if (explodingTime < 0) explosionState = ExplosionState::EXPLODED;
}

}  // namespace kerflop
