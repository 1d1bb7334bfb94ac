#pragma once

#include <optional>

#include "game/run/camera/ground_in_view.h"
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
  void ExtendToMax() { cam->orthographicSize = MaxSize(); }

  /// `zoomMaxSize`, less on a screen wider than 16:9, which would otherwise show more of the world's sides than the
  /// maps are made for.
  static float MaxSize();

  /// The area that the player may look around and place props in.
  Rect Limits() const { return {{limitCameraX.x, limitCameraY.x}, {limitCameraX.y, limitCameraY.y}}; }

  /// Where the camera's centre may be dragged to: so far that the view reaches the edge of the limits, and no further.
  /// Along a side where the view is wider than the limits, the centre stays in their middle.
  Rect DragLimits() const { return CentresWithin(Limits(), cam->View().Size()); }

  /// Where a drag by `shift` takes the camera's centre from `from`: within `DragLimits`, or no further out than it
  /// was, and no further into the ground than leaves most of the view open.
  Vec2 Dragged(Vec2 from, Vec2 shift);

  // Each is (minimum, maximum). The map sets them.
  Vec2 limitCameraX;
  Vec2 limitCameraY;

 private:
  static constexpr float TouchZoomSpeed = 0.005f;
  static constexpr float scrollZoomSpeed = 5;
  static constexpr float cameraDragSpeed = 2;

  void onCreate() override;
  void onFrame() override;

  /// What the player looked at before zooming: the zoom keeps the view within its reach.
  struct Framing {
    Rect reach;    ///< The limits, widened to take in that view.
    Vec2 centre;   ///< Where that view was centred.
    bool onRider;  ///< The camera was following the rider, and the zoom keeps him where following would.
  };

  /// The centres at which a view of a given size stays within an area, or its middle where the view is wider.
  static Rect CentresWithin(const Rect& area, Vec2 viewSize);

  void DragCamera();
  void ZoomByWheel();
  void ZoomByPinch();
  void KeepTheZoomWithinTheFraming(float sizeBefore);

  Ref<Camera> cam;
  float originalZoom = 0;
  float _currentZoom = 0;  ///< Only the wheel keeps it.
  bool inMobile = false;
  Vec2 lastMousePosition;
  bool clickMouseDownOutUI = false;
  std::optional<Framing> framing;  ///< Taken at the first zoom; dropped by a drag that moves the view, and at the push.
  struct {
    Ref<Node> map;
    GroundInView shape;
  } ground;  ///< Of the map that was last dragged over.
};

}  // namespace kerflop
