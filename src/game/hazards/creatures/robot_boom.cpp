/*
 * Walks a bomb towards the rider and blows it up on contact with him or his ride. Frame updates
 * decide whether to hunt, which sets the facing, the animation and the blinking lights; physics
 * steps read the resulting isMoving and set the walking speed, provided that the feet touch a
 * wall-tagged trigger and there is ground ahead. Leaving that trigger halts the walk until a later
 * look starts it again.
 */
#include "game/hazards/creatures/robot_boom.h"

#include "framework/core/transform_utility.h"
#include "game/hazards/hazard_common.h"
#include "game/run/game_config.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/animator.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kFramesPerLook = 3;
constexpr float kCloseEnough = 0.1f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kBlastRadius = 4;
constexpr float kBlastImpulse = 450;

}  // namespace

void RobotBoom::Describe(Fields& fields) {
  fields.Add("attackDistance", attackDistance);
  fields.Add("moveSpeed", moveSpeed);
  fields.Add("checkHoleRadius", checkHoleRadius);
  fields.Add("groundLayer", groundLayer);
  fields.Add("hitLayer", hitLayer);
}

void RobotBoom::onCreate() {
  RobotBoomAxis = FindChild(*this, "RobotBoomAxis");
  originalAxis = RobotBoomAxis->LocalScale();
  anim = Get<Animator>();
  rb2 = Get<RigidBody>();
  cl2 = Get<Collider>();
  checkHole = FindChild(*this, "checkHole");
  lights = FindChild(*this, "lightParent")->Children();
  LightsOut();

  // The explosion has to stay in view when the bomb is gone.
  Explosion = FindChild<ParticleEffect>(*this, "Explosion");
  Explosion->GetNode().SetParent(GetNode().Parent());
}

void RobotBoom::onFrame() {
  const auto target = FindTarget();
  // The distance is looked at on every third frame: 3, 6, 9 and so on.
  if (++frame % kFramesPerLook != 0 || !isActive() || !target) return;
  if (Distance(GetNode().Position(), *target) < attackDistance) return Hunt(*target);
  if (isMoving) Halt();
  LightsOut();
}

void RobotBoom::Hunt(Vec2 target) {
  if (const float side = target.x - GetNode().Position().x; side != 0) lookAtRight = side > 0;
  // Mirrors x to face right: an original scale of (2, 2) becomes (-2, 2), and goes back to (2, 2)
  // for left.
  RobotBoomAxis->SetLocalScale(originalAxis * Vec2(lookAtRight ? -1 : 1, 1));
  if (!std::exchange(isMoving, true)) anim->Play("Walk");
  if (!lightAuto) lightAuto = StartRoutine(Blink());
}

void RobotBoom::Halt() {
  isMoving = false;
  anim->Play("Idle");
  WalkAt(0);
}

// Keeps the vertical speed, so that walking and stopping do not cancel a fall.
void RobotBoom::WalkAt(float horizontalSpeed) { rb2->SetVelocity({horizontalSpeed, rb2->Velocity().y}); }

void RobotBoom::onPhysicsStep() {
  const auto target = FindTarget();
  if (!target || !isMoving) return;
  if (!feetTouchTheGround || !Physics::OverlapCircle(checkHole->Position(), checkHoleRadius, groundLayer))
    return WalkAt(0);
  const float side = target->x - GetNode().Position().x;
  // Within 0.1 of the rider's x no new speed is set, so the bomb does not jitter about that point.
  // Otherwise a moveSpeed of 3 and a side of -2 give -3.
  if (std::abs(side) > kCloseEnough) WalkAt(std::copysign(moveSpeed, side));
}

void RobotBoom::onTrigger(Collider& other) {
  if (other.GetNode().tag == Tags::Wall) feetTouchTheGround = true;
}

void RobotBoom::onTriggerEnd(Collider& other) {
  if (other.GetNode().tag != Tags::Wall) return;
  feetTouchTheGround = false;
  Halt();
}

Routine RobotBoom::Blink() {
  while (true) {
    co_await Seconds(kBlinkSeconds);
    const bool even = lightStatus++ % 2 == 0;
    // Odd and even ticks swap the two lights; at() throws if lightParent has fewer than two
    // children.
    lights.at(0)->SetActive(even);
    lights.at(1)->SetActive(!even);
  }
}

void RobotBoom::LightsOut() {
  lightAuto.Stop();
  for (const Ref<Node>& light : lights) light->SetActive(false);
}

void RobotBoom::onContact(const Contact& contact) {
  if (IsRiderOrRide(contact.other.GetNode())) Explode();
}

// Every limb in the blast is thrown the same way; only the first is damaged.
void RobotBoom::Explode() {
  const Vec2 position = GetNode().Position();
  const Vec2 impulse = Normalized(FindTarget().value_or(position) - position) * kBlastImpulse;
  bool damaged = false;
  for (const auto& collider : Physics::OverlapCircleAll(position, kBlastRadius, hitLayer)) {
    const auto limb = collider->Get<BodyPart>();
    if (!limb) continue;
    limb->AddForce(impulse, ForceMode::Impulse);
    if (!std::exchange(damaged, true)) limb->AddDameFromProps(BodyPart::dameTurnToSlowMode);
  }
  // onCreate took the effect off this node, so it has to be brought to the place of the blast.
  Explosion->GetNode().SetPosition(position + kUp);
  Explosion->Play();
  GetNode().SetActive(false);
}

}  // namespace kerflop
