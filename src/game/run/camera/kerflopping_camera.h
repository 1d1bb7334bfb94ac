#pragma once

#include "framework/core/ubehavior.h"
#include "platform/render/camera.h"

namespace kerflop {

/// Makes the camera on its node follow the rider, a little above him, and ease back to its own size.
class KerfloppingCamera : public UBehavior<KerfloppingCamera> {
 public:
  /// How near where it is heading the camera counts as having got there.
  static constexpr float kCaughtUpDistance = 0.5f;

  void SetFollowee(Node& transform);

  /// Keeps the camera at a place and size until it is released.
  void HoldCamera(Vec2 position, float orthographicSize);

  /// Leaves the camera to the player's drag until it is released, unless it is still catching up.
  void BlockCameraFollow();
  void ReleaseCamera();

  Vec3 GetDesignatedPosition() const;

  /// Where following the rider puts the camera's centre at a given size; its own place when there is no rider.
  Vec2 FollowedPosition(float orthographicSize) const;

  /// Where the camera is bringing its centre, were it this size. It stays where it is while a drag holds it.
  Vec2 Heading(float orthographicSize) const;

  /// Neither held nor left to the player's drag.
  bool IsFollowing() const { return !beingHold && !quilloBlockCamera; }
  float GetDesignatedOrthoSize() const { return beingHold ? holdingOrthoSize : originalOrthoSize; }

 private:
  void onStart() override;
  void onLateFrame() override;

  Vec2 SmoothedTowards(Vec2 target);
  void EaseSize();

  Ref<Camera> camera;
  Ref<Node> followee;
  float originalOrthoSize = 0;
  float originalZ = 0;
  float holdingOrthoSize = 0;
  Vec2 holdingPos;
  Vec2 virtualVector;  ///< The velocity of the smoothing.
  bool quilloBlockCamera = false;
  bool beingHold = false;
  bool posAdjusting = false;
  bool orthoAdjusting = false;
};

}  // namespace kerflop
