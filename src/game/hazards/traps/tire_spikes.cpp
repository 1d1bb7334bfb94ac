/*
 * Sets the floors gnashing one after another in a routine, then waits for a touch that lets them
 * all fall. The list floorsRb2 links the two halves: the routine fills it last, and the trigger
 * does nothing while it is empty.
 */
#include "game/hazards/traps/tire_spikes.h"

#include "framework/core/transform_utility.h"
#include "game/run/game_config.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kGnashReach = 0.1f;
constexpr float kGnashSeconds = 0.5f;
constexpr float kRippleSeconds = 0.1f;

void Gnash(Node& spike, float reach) {
  Tweens::MoveLocalX(spike, spike.LocalPosition().x + reach, kGnashSeconds).Eased(Ease::InOutCubic).Looped(Loop::Yoyo);
}

}  // namespace

void TireSpikes::onCreate() { StartRoutine(SetUpAuto()); }

Routine TireSpikes::SetUpAuto() {
  rb2 = Get<RigidBody>();
  cl2 = Get<Collider>();
  const auto floors = FindChild(*this, "axis")->Children();
  for (const auto& floor : floors) {
    // The two spikes of a floor move in opposite directions, by the same reach.
    Gnash(floor->Child(0), kGnashReach);
    Gnash(floor->Child(1), -kGnashReach);
    co_await RealSeconds(kRippleSeconds);
  }
  // Filled after the last wait, so a touch during the ripple cannot drop half a bridge.
  for (const auto& floor : floors) floorsRb2.push_back(floor->Get<RigidBody>());
}

void TireSpikes::onTrigger(Collider& other) {
  const std::string& tag = other.GetNode().tag;
  if (floorsRb2.empty() || (tag != Tags::BodyPart && tag != Tags::PushablePart)) return;
  for (const auto& floor : floorsRb2) floor->SetKinematic(false);
  Destroy(rb2);
  Destroy(cl2);
  Destroy(*this);
}

}  // namespace kerflop
