#pragma once

#include "platform/render/camera.h"
#include "platform/scene/sole_instance.h"

namespace kerflop {

/// Lets the player look around before the push: a drag pans, and a pinch or the wheel zooms.
class QuilloCameraZoom : public SoleInstance<QuilloCameraZoom> {
 public:
  static constexpr float zoomMinSize = 7;
  static constexpr float zoomMaxSize = 20;

  /// Off from the push until the next reset.
  static bool& canControlCamera();

  static bool isClickOutUI();

  void ResetZoom() { cam->orthographicSize = originalZoom; }
  void ExtendToMax() { cam->orthographicSize = zoomMaxSize; }

  /// Where the camera's centre may be dragged to.
  Rect Limits() const { return {{limitCameraX.x, limitCameraY.x}, {limitCameraX.y, limitCameraY.y}}; }

  // Each is (minimum, maximum). The map sets them.
  Vec2 limitCameraX;
  Vec2 limitCameraY;

 private:
  static constexpr float TouchZoomSpeed = 0.005f;
  static constexpr float scrollZoomSpeed = 5;
  static constexpr float cameraDragSpeed = 2;

  void onCreate() override;
  void onFrame() override;

  void DragCamera();
  void ZoomByWheel();
  void ZoomByPinch();

  Ref<Camera> cam;
  float originalZoom = 0;
  float _currentZoom = 0;  ///< Only the wheel keeps it.
  bool inMobile = false;
  Vec2 lastMousePosition;
  bool clickMouseDownOutUI = false;
};

}  // namespace kerflop
