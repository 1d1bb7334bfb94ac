/*
 * Turns one displayed missile into a small pool of flying copies and releases them at intervals. A
 * limb's touch sets the pad shooting for good, and the frame step then fires until the count
 * reaches 0. The displayed missile supplies the pose for each launch, then shrinks away and grows
 * back as if reloaded.
 */
#include "game/hazards/launchers/launch_base.h"

#include "framework/core/transform_utility.h"
#include "framework/pooling/object_pooler.h"
#include "game/character/ragdoll/body_part.h"
#include "game/hazards/launchers/missile.h"
#include "game/run/kerflop_lab.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr int kPooledMissiles = 3;
constexpr float kRegrowSeconds = 0.07f;

}  // namespace

void LaunchBase::Describe(Fields& fields) { fields.Add("missiles", missiles); }

void LaunchBase::onStart() {
  missile = FindChild(*this, "missile");
  if (missile) Stock();
}

void LaunchBase::Stock() {
  const auto arm = [this](bool armed) {
    missile->Get<Missile>()->SetEnabled(armed);
    missile->Get<BoxCollider>()->SetEnabled(armed);
  };
  // The pool copies the missile as it is now, so it must be armed here for the copies to fly and
  // hit. Disarming it afterwards keeps the one on show inert.
  arm(true);
  stockRoot = KerflopLab::GetKerflopLab();
  poolingKey = ObjectPooler::PoolUnderCustomTransform(missile, stockRoot, kPooledMissiles);
  arm(false);
}

void LaunchBase::onTrigger(Collider& other) {
  if (!other.Get<BodyPart>()) return;
  if (missile && !IsAlive(stockRoot)) Stock();  // A placed pad outlasts the run root when the ride is changed.
  shooting = true;
  Get<BoxCollider>()->SetEnabled(false);
}

void LaunchBase::onFrame() {
  // The very low starting value of lastShot lets the first missile go at once; three missiles
  // leave at about 0, 3 and 6 seconds.
  if (!shooting || missiles <= 0 || Time::Now() - lastShot <= coolDown) return;
  --missiles;
  Fire();
  lastShot = Time::Now();
}

void LaunchBase::Fire() {
  const Ref<Node> copy = missile ? ObjectPooler::GetNextSceneObject(poolingKey) : nullptr;
  if (!copy) return;
  copy->SetPose(missile->Position(), missile->Rotation());
  copy->SetLocalScale(1);
  copy->SetActive(true);
  copy->Get<RigidBody>()->SetKinematic(false);
  // A missile starts out stopped, and its frame step does nothing until this is cleared.
  copy->Get<Missile>()->stopped = false;

  // A regrowth still running would fight the reset to 0. The next one waits 0.07 seconds and grows
  // for 0.07.
  Tweens::Kill(missile);
  missile->SetLocalScale(0);
  if (missiles > 0) Tweens::Scale(*missile, 1, kRegrowSeconds).After(kRegrowSeconds);
}

}  // namespace kerflop
