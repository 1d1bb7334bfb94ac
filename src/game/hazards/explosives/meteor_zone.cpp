/*
 * Keeps rocks flying from random points along a band. Once started, the zone pools its template
 * and schedules a first launch, and each launch then books the next. That booking does not depend
 * on a rock having been found, so an empty answer from the pool costs one launch and not the whole
 * chain.
 */
#include "game/hazards/explosives/meteor_zone.h"

#include "framework/core/contemplator.h"
#include "framework/pooling/object_pooler.h"
#include "framework/scheduling/lwatcher.h"
#include "game/run/kerflop_lab.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kPoolSize = 20;
// With unscaled gravity and no drag, a rock thrown straight up at this speed climbs for four
// seconds.
constexpr float kSlowest = 4 * Physics::kGlobalGravityMagnitude;
constexpr float kFastest = 5 * Physics::kGlobalGravityMagnitude;

}  // namespace

void MeteorZone::Describe(Fields& fields) {
  fields.Add("meteorites", meteorites);
  fields.Add("meteor", meteor);
  fields.Add("interval", interval);
  fields.Add("delay", delay);
  fields.Add("variations", variations);
  fields.Add("angleDelta", angleDelta);
  fields.Add("width", width);
}

void MeteorZone::onStart() {
  poolingKey = ObjectPooler::PoolUnderCustomTransform(meteor, KerflopLab::GetKerflopLab(), kPoolSize);
  LWatcher::Schedule({*this, [this] { GenerateMeteor(); }}, delay);
}

Vec3 MeteorZone::RandomPos() const {
  return GetNode().Position3() + Vec3(GetNode().Right() * Random::Range(-width, width), 0);
}

void MeteorZone::GenerateMeteor() {
  const Vec3 position = RandomPos();
  Contemplator::Log(std::array{position.x, position.y, position.z});
  if (const Ref<Node> rock = ObjectPooler::GetNextSceneObject(poolingKey)) {
    rock->SetPosition3(position);
    // Placed first, so that it wakes at its new spot. Waking also rearms a Meteor, whose onEnable
    // clears its trigger.
    rock->SetActive(true);
    rock->Get<RigidBody>()->SetVelocity(GetNode().Up() * Random::Range(kSlowest, kFastest));
  }

  const ScheduledAction again{*this, [this] { GenerateMeteor(); }};
  // A job with no delay runs inside the call, so with no interval the launches would never return.
  if (interval <= 0) {
    LWatcher::ScheduleNextFrame(again);
  } else {
    // An interval of 2 with variations of 0.5 waits between 1.5 and 2.5 seconds.
    LWatcher::Schedule(again, interval + Random::Range(-variations, variations));
  }
}

}  // namespace kerflop
