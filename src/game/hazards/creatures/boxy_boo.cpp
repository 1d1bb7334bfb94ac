#include "game/hazards/creatures/boxy_boo.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_common.h"
#include "platform/physics/grip_joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kAttackDistance = 20;
constexpr float kGrabRadius = 2;
constexpr int kFramesPerGrab = 3;

// The jaw never pulls harder than this on any one limb: enough to snatch the rider up at several times his weight,
// and not so much that a limb held against the ground or wedged somewhere is pulled out of his body.
constexpr float kGripForce = 8000;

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
    // A limb held once is held: more grips on it would only pull the harder.
    Node& limb = caught->GetNode();
    if (std::ranges::any_of(targetJoinCreate,
                            [&limb](const Ref<Joint>& held) { return IsAlive(held) && &held->GetNode() == &limb; })) {
      continue;
    }
    auto& grip = limb.Add<GripJoint>();
    grip.maxForce = kGripForce;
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
