/*
 * Moves the camera after each frame's other work, toward the followed node or a held place. Two
 * flags choose the mode: beingHold swaps the target and the size, and quilloBlockCamera stops all
 * movement here. Changes of mode set the adjusting flags again, so position and size ease over to
 * the new goal.
 */
#include "game/run/camera/kerflopping_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"

namespace kerflop {
namespace {

constexpr float kSmoothTime = 0.1f;
constexpr float kHeadroom = 0.2f;  // Of the orthographic size.
constexpr float kSizeTolerance = 0.02f;
constexpr float kSizeEasing = 5;

}  // namespace

void KerfloppingCamera::onStart() {
  camera = Get<Camera>();
  originalOrthoSize = camera->orthographicSize;
  originalZ = GetNode().Position3().z;
}

void KerfloppingCamera::SetFollowee(Node& transform) {
  followee = transform;
  posAdjusting = orthoAdjusting = true;
}

void KerfloppingCamera::HoldCamera(Vec2 position, float orthographicSize) {
  // Clears an earlier block, which would keep onLateFrame() from ever reaching the held place.
  ReleaseCamera();
  holdingPos = position;
  holdingOrthoSize = orthographicSize;
  beingHold = true;
}

void KerfloppingCamera::BlockCameraFollow() {
  if (glm::distance(GetNode().Position3(), GetDesignatedPosition()) < kCaughtUpDistance) quilloBlockCamera = true;
}

void KerfloppingCamera::ReleaseCamera() {
  posAdjusting = orthoAdjusting = true;
  beingHold = quilloBlockCamera = false;
}

Vec3 KerfloppingCamera::GetDesignatedPosition() const {
  if (beingHold) return {holdingPos, originalZ};
  if (!camera) return GetNode().Position3();
  return {FollowedPosition(camera->orthographicSize), GetNode().Position3().z};
}

Vec2 KerfloppingCamera::FollowedPosition(float orthographicSize) const {
  if (!followee) return GetNode().Position();
  // At an orthographic size of 5 the centre lies 5 * 0.2 = 1 unit above the followee.
  return followee->Position() + kUp * (orthographicSize * kHeadroom);
}

Vec2 KerfloppingCamera::Heading(float orthographicSize) const {
  // Tested before the hold, since onLateFrame() also lets a block win when both flags are set.
  if (quilloBlockCamera) return GetNode().Position();
  if (beingHold) return holdingPos;
  return FollowedPosition(orthographicSize);
}

void KerfloppingCamera::onLateFrame() {
  if (quilloBlockCamera) return;
  const Vec3 target = GetDesignatedPosition();
  if (posAdjusting) {
    GetNode().SetPosition(SmoothedTowards(Vec2(target)));
  } else {
    GetNode().SetPosition3(target);
  }
  if (orthoAdjusting) EaseSize();
}

// A critically damped spring; the polynomial stands in for e^-x.
Vec2 KerfloppingCamera::SmoothedTowards(Vec2 target) {
  constexpr float kOmega = 2 / kSmoothTime;
  // From rest, with an offset of 1 and a frame of 0.02 seconds, x is 0.4, decay about 0.67 and
  // travel 0.4, which leaves an offset of about 0.94.
  const float x = kOmega * Time::Delta();
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 offset = GetNode().Position() - target;
  const Vec2 travel = (virtualVector + kOmega * offset) * Time::Delta();
  const Vec2 newOffset = (offset + travel) * decay;

  // A negative product means the step went past the target, so it ends there with no velocity left
  // to swing back.
  const bool overshoots = Dot(offset, newOffset) < 0;
  virtualVector = overshoots ? Vec2() : (virtualVector - kOmega * travel) * decay;
  return overshoots ? target : target + newOffset;
}

void KerfloppingCamera::EaseSize() {
  const float wanted = GetDesignatedOrthoSize();
  float& size = camera->orthographicSize;
  // Within the tolerance the size snaps to the goal and the flag drops, which ends the easing
  // until the mode changes.
  orthoAdjusting = std::abs(size - wanted) >= kSizeTolerance;
  // A physics step of 0.02 closes a tenth of the gap: 8 on its way to 5 becomes 7.7.
  size = orthoAdjusting ? Lerp(size, wanted, std::min(0.99f, Time::PhysicsStep() * kSizeEasing)) : wanted;
}

}  // namespace kerflop
