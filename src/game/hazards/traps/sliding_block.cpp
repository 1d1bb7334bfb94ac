/*
 * Works out the block's place afresh from the elapsed time at each physics step, so rounding in
 * the moves does not add up.
 */
#include "game/hazards/traps/sliding_block.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop {

void SlidingBlock::Describe(Fields& fields) {
  fields.Add("delta", delta);
  fields.Add("time", time);
  fields.Add("delay", delay);
}

void SlidingBlock::onStart() {
  rigidBody = Get<RigidBody>();
  orgPos = GetNode().Position();
  toPos = orgPos + Vec2(delta);
}

void SlidingBlock::onPhysicsStep() {
  if (time <= 0) return;
  elapsedTime += Time::PhysicsStep();
  // With time 4 and 3 seconds gone, legs is 1.5 and wayOut 0.5: halfway, coming back.
  const float legs = std::fmod(elapsedTime + delay, time) / time * 2;
  const float wayOut = legs > 1 ? 2 - legs : legs;
  rigidBody->MovePosition(orgPos + (toPos - orgPos) * wayOut);
}

}  // namespace kerflop
