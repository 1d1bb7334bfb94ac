/*
 * Looks up its parts on creation, waits frame by frame until isActive() holds, then starts one
 * endless yoyo tween.
 */
#include "game/hazards/traps/spike_trap.h"

#include "framework/core/transform_utility.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kJabSeconds = 0.75f;

}  // namespace

void SpikeTrap::onCreate() {
  spikeRb2 = FindChild<RigidBody>(*this, "SpikeAxis");
  movePos = FindChild(*this, "movePos");
}

void SpikeTrap::onFrame() {
  if (!isActive()) return;
  Tweens::Move(*spikeRb2, movePos->Position(), kJabSeconds).Eased(Ease::InOutElastic).Looped(Loop::Yoyo);
  // Left enabled, it would start another tween on the next frame.
  SetEnabled(false);
}

}  // namespace kerflop
