/*
 * Collects the limbs of a pose by name and follows the centre one for the camera, for the stored
 * centre position and for the end of the run. The constructor fills the map before anything looks
 * up the centre. The end watch is a routine that compares the centre's position from frame to
 * frame and completes the run after enough unbroken stillness.
 */
#include "game/character/ragdoll/body.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "framework/scheduling/lwatcher.h"
#include "game/character/ragdoll/body_part.h"
#include "game/run/camera/kerflopping_camera.h"
#include "game/run/kerflop_manager.h"
#include "game/run/run_screens.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

constexpr float kLimitTortureTime = 60;  // From then on, anything counts as lying still.
constexpr float kStillSecondsToEnd = 4;
constexpr float kStillSecondsBeforeCountdown = 1;

// The speed that counts as still grows with every real second, and is far more lenient once the count has begun.
constexpr float kStillSpeedAtFirst = 0.02f;
// The first threshold of 0.02 units a second has grown to about 0.15 after a minute.
constexpr float kStillSpeedGrowth = 1.034f;
constexpr float kLeniencyWhileCounting = 25;

// Empty up to one second. After that it shows 3 until 1.5 seconds, 2 until 2.5 and 1 until 3.5,
// and then it is blank again until the end.
std::string CountdownText(float frozenTime) {
  const long secondsLeft = std::lround(kStillSecondsToEnd - frozenTime);
  return frozenTime > kStillSecondsBeforeCountdown && secondsLeft > 0 ? std::to_string(secondsLeft) : "";
}

Routine WatchForStillness(Ref<Node> center) {
  const float timePush = Time::Now();
  const float initialUnscaledTime = Time::RealNow();
  Vec2 lastPos = center ? center->Position() : Vec2();
  float frozenTime = 0;
  bool triggered = false;

  // If the centre is destroyed, the watch ends without completing the run.
  while (IsAlive(center)) {
    const float threshold = kStillSpeedAtFirst * std::pow(kStillSpeedGrowth, Time::RealNow() - initialUnscaledTime);
    // Uses the result of the previous frame, so it has to be worked out before the flag is set
    // anew. At the start the limit is 0.02 units a second, or 0.5 while counting.
    const float stillDistance = threshold * (triggered ? kLeniencyWhileCounting : 1) * Time::Delta();
    const float distance = Distance(center->Position(), std::exchange(lastPos, center->Position()));
    // Past the time limit the count can no longer be reset, so the run ends about four seconds
    // later at the latest.
    triggered = distance < stillDistance || Time::Now() > timePush + kLimitTortureTime;
    // One frame of movement throws away the whole count.
    frozenTime = triggered ? frozenTime + Time::Delta() : 0;

    RunScreens::Get().UpdateCountdownText(CountdownText(frozenTime));
    if (frozenTime >= kStillSecondsToEnd) {
      if (const auto run = KerflopManager::instance()) run->CompleteKerflop();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace

Body::Body(Node& pose) : sceneObject(pose) {
  for (const Ref<Node>& node : TransformUtility::BreadthFirst(pose)) {
    const auto limb = node->Get<BodyPart>();
    // The pose node itself is not a limb here, even if it has the component.
    if (!limb || node == sceneObject) continue;
    if (!node->Get<RigidBody>()) Contemplator::W(node->name, "is a limb without a rigid body");
    // The first limb of a name wins, which in this order is the one nearest the root.
    parts.emplace(node->name, limb);
  }
  UpdateCameraFollowee();

  // The centre is looked up once and kept, so a later change to the map does not reach this
  // refresh.
  const auto refresh = [this, center = GetTransformCenter()] {
    if (center) centerOfGravity = center->Position3();
  };
  LWatcher::RunMeEveryNFrames({*this, refresh}, 1);
}

Ref<Node> Body::GetPart(std::string_view partName) const {
  // An unknown name and a limb that is gone both give null.
  const auto found = parts.find(partName);
  return found != parts.end() && found->second ? &found->second->GetNode() : nullptr;
}

void Body::UpdateCameraFollowee() const {
  const auto camera = KerfloppingCamera::instance();
  if (const Ref<Node> center = GetTransformCenter(); center && camera) camera->SetFollowee(*center);
}

Routine Body::WaitForBodyToStop() const { return WatchForStillness(GetTransformCenter()); }

}  // namespace kerflop
