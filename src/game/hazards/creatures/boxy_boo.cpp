#include "game/hazards/creatures/boxy_boo.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_kit.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kAttackDistance = 20;
constexpr float kGrabRadius = 2;
constexpr int kFramesPerGrab = 3;

}  // namespace

void BoxyBoo::Describe(Fields& fields) {
  fields.Add("targetLayer", targetLayer);
  fields.Add("speed", speed);
  fields.Add("cooldown", cooldown);
}

void BoxyBoo::onCreate() {
  head = FindChild(*this, "head");
  headRB = head->Get<RigidBody>();
  spawnHeadPos = FindChild(*this, "spawnHeadPos");
}

void BoxyBoo::onFrame() {
  if (!isActive()) return;
  ++frame;
  const auto target = FindTarget();
  if (canCast && target && Distance(GetNode().Position(), *target) < kAttackDistance) Lunge(*target);
}

void BoxyBoo::Lunge(Vec2 target) {
  canCast = false;
  head->SetRotation(AngleToPointAt(*head, target) - 180);
  Tweens::Move(*head, target, AtSpeed(speed))
      .Eased(Ease::Linear)
      .OnUpdate(*this, [this] { Grab(); })
      .OnComplete(*this, [this] { Retract(); });
}

void BoxyBoo::Grab() {
  if (!isActive() || frame % kFramesPerGrab != 0) return;
  for (const auto& caught : Physics::OverlapCircleAll(head->Position(), kGrabRadius, targetLayer)) {
    auto& grip = caught->GetNode().Add<HingeJoint>();
    grip.SetConnectedBody(headRB);
    targetJoinCreate.emplace_back(grip);
  }
}

void BoxyBoo::Retract() {
  Tweens::Move(*head, spawnHeadPos->Position(), AtSpeed(speed)).Eased(Ease::Linear).OnComplete(*this, [this] {
    Tweens::DelayedCall(*this, cooldown, [this] { canCast = true; });
    LetGo();
  });
}

void BoxyBoo::LetGo() {
  for (const auto& grip : std::exchange(targetJoinCreate, {})) Destroy(grip);
}

}  // namespace kerflop
