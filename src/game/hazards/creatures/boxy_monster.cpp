/*
 * Runs a loop of two states, with isAttacking as the switch. Out of a dash, a frame measures the
 * way to the rider and either launches at him or stands still; in a dash, nothing steers until the
 * timer or an obstacle ends it.
 */
#include "game/hazards/creatures/boxy_monster.h"

#include "game/hazards/hazard_common.h"
#include "platform/physics/contact.h"
#include "platform/scene/fields.h"

namespace kerflop {

void BoxyMonster::Describe(Fields& fields) {
  fields.Add("speed", speed);
  fields.Add("chargeDistance", chargeDistance);
  fields.Add("attackDelay", attackDelay);
  fields.Add("obstacleMask", obstacleMask);
  fields.Add("rb", rb);
}

void BoxyMonster::onFrame() {
  const auto target = FindTarget();
  if (!isActive() || !target) return;
  const Vec2 toTarget = *target - GetNode().Position();
  distanceToTarget = Length(toTarget);
  if (isAttacking) {
    if (CountDown(attackTimer) <= 0) EndDash();
    return;
  }
  isAttacking = distanceToTarget <= chargeDistance;
  // The launch velocity is set once per dash, so the line holds even when the rider sidesteps.
  rb->SetVelocity(isAttacking ? Normalized(toTarget) * speed : Vec2());
}

void BoxyMonster::onContact(const Contact& contact) {
  if (!obstacleMask.Contains(contact.other.GetNode().Layer())) return;
  rb->SetVelocity({});
  EndDash();
}

void BoxyMonster::EndDash() {
  isAttacking = false;
  attackTimer = attackDelay;
}

}  // namespace kerflop
