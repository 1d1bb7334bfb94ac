/*
 * Shows an arrow at a node or a position while the push is still to come. Both requests wait a
 * frame and end in ShowAt; a target that is gone or has no sprite hides the arrow instead.
 */
#include "game/character/vehicles/push_indicator.h"

#include "framework/core/contemplator.h"
#include "framework/scheduling/lwatcher.h"
#include "game/character/ragdoll/body.h"
#include "game/run/kerflop_manager.h"
#include "platform/render/sprite_renderer.h"

namespace kerflop {
namespace {

constexpr float kClearanceOfTrunk = 0.5f;

/// The arrow has nothing to show once the run has begun.
bool IsBeforeThePush() {
  const auto run = KerflopManager::instance();
  return run && run->kerflopPhase != KerflopManager::KerflopPhase::PLAYING;
}

}  // namespace

void PushIndicator::PointTo(Ref<Node> t) {
  LWatcher::ScheduleNextFrame({*this, [this, t] { PointNow(t); }});
}

void PushIndicator::SetArrowTo(Vec2 pos) {
  LWatcher::ScheduleNextFrame({*this, [this, pos] { ShowAt({pos, 0}); }});
}

void PushIndicator::DisableArrow() { Get<SpriteRenderer>()->SetEnabled(false); }

void PushIndicator::PointNow(const Ref<Node>& target) {
  if (!target || !IsBeforeThePush()) return DisableArrow();
  Contemplator::Log("Pointing to", target->name);
  const auto sprite = target->Get<SpriteRenderer>();
  if (!sprite) return DisableArrow();

  const Rect bounds = sprite->Bounds();
  Vec2 tip(bounds.min.x, bounds.Center().y);
  // For the trunk and the head the tip backs off against the arrow's own direction: an unrotated
  // arrow at a left edge of 2 stops at 1.5.
  if (target->name == Body::centerPartName || target->name == "head") tip -= GetNode().Right() * kClearanceOfTrunk;
  ShowAt({tip, target->Position3().z});
}

void PushIndicator::ShowAt(Vec3 position) {
  // Tested here as well because SetArrowTo comes straight to this method, and the run may have
  // begun during the frame's wait.
  if (!IsBeforeThePush()) return DisableArrow();
  Get<SpriteRenderer>()->SetEnabled(true);
  GetNode().SetPosition3(position);
}

}  // namespace kerflop
