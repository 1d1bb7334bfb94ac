#include "game/run/camera/quillo_camera_zoom.h"

#include "game/run/camera/kerflopping_camera.h"
#include "game/run/quillo_helper.h"
#include "platform/core/clock.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/services/device.h"

namespace kerflop {
namespace {

constexpr float kWheelAxisPerClick = 0.2f;
constexpr float kWidestAspect = 16.0f / 9;

struct CameraControl {
  bool allowed = true;
};

}  // namespace

bool& QuilloCameraZoom::canControlCamera() { return Launch::State<CameraControl>().allowed; }

bool QuilloCameraZoom::isClickOutUI() { return QuilloHelper::isClickOutUI(); }

float QuilloCameraZoom::MaxSize() {
  return std::max(zoomMinSize, zoomMaxSize * std::min(1.0f, kWidestAspect / Screen::Aspect()));
}

Rect QuilloCameraZoom::DragLimits() const {
  const Rect limits = Limits();
  const Vec2 room = glm::max(limits.Size() - cam->View().Size(), Vec2(0)) / 2.0f;
  return {limits.Center() - room, limits.Center() + room};
}

void QuilloCameraZoom::onCreate() {
  if (!ClaimInstance()) return;
  cam = Camera::Main();
  originalZoom = _currentZoom = cam->orthographicSize;
  inMobile = Device::IsMobile();
}

void QuilloCameraZoom::onFrame() {
  if (!canControlCamera()) return;
  DragCamera();
  inMobile ? ZoomByPinch() : ZoomByWheel();
  cam->orthographicSize = std::clamp(cam->orthographicSize, zoomMinSize, MaxSize());
}

void QuilloCameraZoom::DragCamera() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::WasPressed()) {
    lastMousePosition = pointer;
    if (const auto follower = KerfloppingCamera::instance()) follower->BlockCameraFollow();
    clickMouseDownOutUI = isClickOutUI();
  } else if (Input::IsHeld() && clickMouseDownOutUI && isClickOutUI()) {
    Node& view = cam->GetNode();
    const Vec2 shift = (std::exchange(lastMousePosition, pointer) - pointer) * (Time::Delta() * cameraDragSpeed);
    // A wide view near a wall already reaches past the limits. It stays where it is until dragged: a drag may bring it
    // back inside, never further out, and a tap moves nothing.
    const Vec2 from = view.Position();
    const Rect limits = DragLimits();
    const Rect reach{glm::min(limits.min, from), glm::max(limits.max, from)};
    view.SetPosition(reach.ClosestPoint(from + shift));
  }
}

void QuilloCameraZoom::ZoomByWheel() {
  if (Input::Wheel() == 0) return;
  _currentZoom =
      std::clamp(_currentZoom - Input::Wheel() * kWheelAxisPerClick * scrollZoomSpeed, zoomMinSize, MaxSize());
  cam->orthographicSize = _currentZoom;
}

void QuilloCameraZoom::ZoomByPinch() {
  const auto touches = Input::Touches();
  if (touches.size() != 2) return;
  const float before = Distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
  cam->orthographicSize += (before - Distance(touches[0].position, touches[1].position)) * TouchZoomSpeed;
}

}  // namespace kerflop
