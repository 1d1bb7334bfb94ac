/*
 * Runs a repeating throw: while the rider is in range, the frame step faces him, counts down and
 * starts the arm's swing. The rest is driven by tween callbacks, not by the frame step: the end of
 * the swing releases the stone, and the end of the winding back shows a new one in the arm.
 */
#include "game/hazards/launchers/catapult.h"

#include "framework/core/transform_utility.h"
#include "game/environment/pools/pool_manager.h"
#include "game/hazards/hazard_common.h"
#include "game/hazards/launchers/catapult_bullet.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kReleaseAngle = -70;
constexpr float kSwingSeconds = 0.2f;
constexpr float kPauseSeconds = 0.4f;
constexpr float kWindBackSeconds = 0.3f;

}  // namespace

void Catapult::Describe(Fields& fields) {
  fields.Add("attackRadius", attackRadius);
  fields.Add("attackCountDown", attackCountDown);
}

void Catapult::onCreate() {
  axis = FindChild(*this, "axis");
  GearAxis = FindChild(*this, "GearAxis");
  FakeBullet = FindChild(*this, "FakeBullet");
}

void Catapult::onDestroy() { Tweens::Kill(GearAxis); }

void Catapult::onFrame() {
  if (!isActive() || !IsTargetWithin(GetNode(), attackRadius)) return;
  // The dereference relies on the range test above, which is false while there is no rider.
  Face(*FindTarget());
  // The timer runs only while the rider is in range, and starts at 0, so the first throw comes as
  // soon as he enters.
  if (CountDown(remainTimeToAttack) > 0) return;
  remainTimeToAttack = attackCountDown;
  Throw();
}

// Only a change of side mirrors the frame, so that a template may give it a scale of its own.
void Catapult::Face(Vec2 target) {
  const float side = target.x - GetNode().Position().x;
  if (side == 0 || (side > 0) == lookAtRight) return;
  lookAtRight = side > 0;
  if (axis) axis->SetLocalScale({lookAtRight ? 1 : -1, 1});
}

void Catapult::Throw() {
  if (!GearAxis || !FakeBullet) return;
  // Swing, pause and winding back take 0.2 + 0.4 + 0.3 = 0.9 seconds, so a shorter attackCountDown
  // would start a swing before the last one is over.
  Tweens::RotateLocal(*GearAxis, kReleaseAngle, kSwingSeconds).Eased(Ease::InOutCubic).OnComplete(*this, [this] {
    Tweens::RotateLocal(*GearAxis, 0, kWindBackSeconds)
        .Eased(Ease::InSine)
        .After(kPauseSeconds)
        .OnComplete(*this, [this] { FakeBullet->SetActive(true); });
    ReleaseStone();
  });
}

void Catapult::ReleaseStone() {
  FakeBullet->SetActive(false);
  // The rider was there when the swing began, but may have gone during it.
  if (!FindTarget()) return;
  if (const auto stone = PoolManager::SpawnAt(PoolManager::TemplateName::CatapultBullet, FakeBullet->Position()))
    stone->Get<CatapultBullet>()->FlyToTarget();
}

}  // namespace kerflop
