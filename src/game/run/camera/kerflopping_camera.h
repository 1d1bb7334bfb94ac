#pragma once

#include "framework/core/ubehavior.h"
#include "platform/render/camera.h"

namespace kerflop {

/// Makes the camera on its node follow the rider, a little above him, and ease back to its own size.
class KerfloppingCamera : public UBehavior<KerfloppingCamera> {
 public:
  void SetFollowee(Node& transform);

  /// Keeps the camera at a place and size until it is released.
  void HoldCamera(Vec2 position, float orthographicSize);

  /// Leaves the camera to the player's drag until it is released, unless it is still catching up.
  void BlockCameraFollow();
  void ReleaseCamera();

  Vec3 GetDesignatedPosition() const;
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
