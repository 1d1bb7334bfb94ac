/*
 * Drives a head that roams from its box as a timed random state machine. While the switch is on
 * and the rider is within reach, each frame draws a new state once remainTime has run out, then
 * Act steers the head for the current one, and the line is redrawn from head to box. Entering a
 * rush or a crush picks its wall point up front. The first successful bite hinges the rider to the
 * head, after which rushes go for walls instead of him.
 */
#include "game/hazards/creatures/monster_box.h"

#include "framework/core/transform_utility.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kGazeLength = 10;
constexpr float kTetherLength = 15;
constexpr float kBiteDistance = 2;
constexpr float kHomeDistance = 0.5f;

struct MonsterSwitch {
  bool on = false;
};

bool Chance(int cases, int outOf) { return Random::Range(0, outOf) < cases; }

}  // namespace

bool& MonsterBox::isActive() { return Launch::State<MonsterSwitch>().on; }

void MonsterBox::Describe(Fields& fields) {
  fields.Add("wallLayer", wallLayer);
  fields.Add("rushToSpeed", rushToSpeed);
  fields.Add("headBackSpeed", headBackSpeed);
  fields.Add("crushSpeed", crushSpeed);
  fields.Add("pullUpSpeed", pullUpSpeed);
  fields.Add("shakeSpeed", shakeSpeed);
  fields.Add("shakeIntensity", shakeIntensity);
  fields.Add("timeScaleMove", timeScaleMove);
}

void MonsterBox::onCreate() {
  headT = FindChild(*this, "head");
  headRb2 = headT->Get<RigidBody>();
  line = FindChild<LineRenderer>(*this, "Line");
  originalRotation = headT->LocalRotation();
}

void MonsterBox::onFrame() {
  const Ref<Body> body = isActive() ? VehicleManager::CurrentBody() : nullptr;
  target = body ? body->GetTransformCenter() : nullptr;
  // Out of reach, the timer, the state and the line all stand still, and the head's velocity is
  // left as it was.
  if (!target || Distance(headT->Position(), target->Position()) > triggerRadius) return;

  if (remainTime <= 0) ChooseNextState();
  CountDown(remainTime);
  Act();
  line->points = {headT->Position(), GetNode().Position()};
}

void MonsterBox::ChooseNextState() {
  using enum status;
  switch (stt) {
    case none:
      Chance(55, 100) ? Enter(rushTo, 1.5f, 2) : Enter(headBack, 0.3f, 0.5f);
      // A success here replaces the state just entered, but a rush that it replaces has already
      // turned the head.
      if (Chance(1, 3)) Enter(none, 0.2f, 0.3f);
      return;
    case rushTo: return Chance(2, 3) ? Enter(headBack, 0.2f, 0.5f) : Enter(none, 0.8f, 1.5f);
    case headBack: return Chance(3, 4) ? Enter(crush, 0.3f, 0.4f) : Enter(rushTo, 0.4f, 0.6f);
    case crush: return Chance(4, 5) ? Enter(pullUp, 0.3f, 0.5f) : Enter(none, 0, 1.5f);
    case pullUp:
      if (Chance(1, 4)) return Enter(devour, 0.2f, 0.3f);
      // Act sets no velocity in none, so without this the head would carry on with its upward
      // pull.
      headRb2->SetVelocity({});
      return Enter(none, 0.1f, 0.15f);
    case devour: headT->SetRotation(0); return Enter(none, 0.1f, 0.2f);
  }
}

void MonsterBox::Enter(status next, float shortest, float longest) {
  if (next == status::rushTo) AimRush();
  if (next == status::crush) AimCrush();
  stt = next;
  remainTime = Random::Range(shortest, longest);
}

void MonsterBox::AimRush() {
  const Vec2 fallback = -headT->Up();
  headT->SetRotation(static_cast<float>(Random::Range(0, 360)));
  rushToPos = WallAhead(fallback);
}

void MonsterBox::AimCrush() {
  const Vec2 fallback = headT->Up();
  headT->SetLocalRotation(static_cast<float>(Random::Range(71, 112)));
  crushPos = WallAhead(fallback);
}

Vec2 MonsterBox::WallAhead(Vec2 fallback) const {
  const auto hit = Physics::Raycast(headT->Position(), -headT->Right(), kGazeLength, wallLayer);
  return hit ? hit->point : fallback;
}

void MonsterBox::Act() {
  switch (stt) {
    case status::none: return;
    case status::rushTo: return Rush();
    case status::devour:
      // The sine swings the head evenly about its first angle: with the default intensity of 45 it
      // reaches 45 degrees either way, and with the default speed of 10 a full swing takes about
      // 0.63 seconds.
      return headT->SetLocalRotation(originalRotation + std::sin(Time::Now() * shakeSpeed) * shakeIntensity);
    case status::crush: return FlyTowards(crushPos, crushSpeed);
    case status::pullUp: return headRb2->SetVelocity(headT->Up() * pullUpSpeed);
    case status::headBack:
      // Within half a unit no new velocity is given, which keeps the head from being flung back
      // and forth across the box's centre.
      if (Distance(headT->Position(), GetNode().Position()) > kHomeDistance)
        FlyTowards(GetNode().Position(), headBackSpeed);
  }
}

void MonsterBox::Rush() {
  if (Distance(headT->Position(), GetNode().Position()) > kTetherLength) return;
  FlyTowards(biteOne ? rushToPos : target->Position(), rushToSpeed);
  if (!biteOne && Distance(headT->Position(), target->Position()) <= kBiteDistance) Bite();
}

// A falling body does not ride on its parent, so it is the hinge that carries the rider along.
void MonsterBox::Bite() {
  // Never cleared, so the head bites once and no second hinge is added.
  biteOne = true;
  VehicleManager::currentVechicle()->GetNode().SetParent(headT);
  target->Add<HingeJoint>().SetConnectedBody(headRb2);
}

void MonsterBox::FlyTowards(Vec2 point, float speed) {
  headRb2->SetVelocity(Normalized(point - headT->Position()) * speed);
}

}  // namespace kerflop
