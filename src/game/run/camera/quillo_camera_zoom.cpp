#include "game/run/camera/quillo_camera_zoom.h"

#include "game/environment/map_manager.h"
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

Vec2 ViewSize(float orthographicSize) { return Vec2(Screen::Aspect(), 1) * (2 * orthographicSize); }

struct CameraControl {
  bool allowed = true;
};

}  // namespace

bool& QuilloCameraZoom::canControlCamera() { return Launch::State<CameraControl>().allowed; }

bool QuilloCameraZoom::isClickOutUI() { return QuilloHelper::isClickOutUI(); }

float QuilloCameraZoom::MaxSize() {
  return std::max(zoomMinSize, zoomMaxSize * std::min(1.0f, kWidestAspect / Screen::Aspect()));
}

Rect QuilloCameraZoom::CentresWithin(const Rect& area, Vec2 viewSize) {
  const Vec2 room = glm::max(area.Size() - viewSize, Vec2(0)) / 2.0f;
  return {area.Center() - room, area.Center() + room};
}

void QuilloCameraZoom::onCreate() {
  if (!ClaimInstance()) return;
  cam = Camera::Main();
  originalZoom = _currentZoom = cam->orthographicSize;
  inMobile = Device::IsMobile();
}

void QuilloCameraZoom::onFrame() {
  if (!canControlCamera()) {
    framing.reset();
    return;
  }
  DragCamera();
  const float sizeBefore = cam->orthographicSize;
  inMobile ? ZoomByPinch() : ZoomByWheel();
  cam->orthographicSize = std::clamp(cam->orthographicSize, zoomMinSize, MaxSize());
  if (cam->orthographicSize != sizeBefore) KeepTheZoomWithinTheFraming(sizeBefore);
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
    const Vec2 from = view.Position();
    view.SetPosition(Dragged(from, shift));
    if (view.Position() != from) framing.reset();  // The player frames the view anew.
  }
}

// A wide view near a wall already reaches past the limits. It stays where it is until dragged: a drag may bring it back
// inside, never further out, and a tap moves nothing. A map's limits are a box around a course that runs down stairs
// and slopes, so at its corners a view would hold nothing but rock: the drag stops where the ground would fill more of
// the view than `GroundInView` allows, and slides along it.
Vec2 QuilloCameraZoom::Dragged(Vec2 from, Vec2 shift) {
  const Rect limits = DragLimits();
  const Rect reach{glm::min(limits.min, from), glm::max(limits.max, from)};
  const Ref<Node> map = MapManager::currentMap();
  if (ground.map != map) ground = {map, map ? GroundInView(*map) : GroundInView()};
  return ground.shape.Furthest(from, reach.ClosestPoint(from + shift), cam->View().Size());
}

// Zoomed out around the rider, who starts near a wall, the view would spread over the plain wall beyond the map. It
// keeps instead to what the player framed before zooming: it reaches no further past any limit than that view did, so
// its centre moves away from the wall as it widens, and it always takes in that whole view. Away from the walls, and
// zooming in, it is centred as before. The follow camera holds it there until it is released at the push.
void QuilloCameraZoom::KeepTheZoomWithinTheFraming(float sizeBefore) {
  const Ref<KerfloppingCamera> follower = KerfloppingCamera::instance();
  Node& view = cam->GetNode();
  const Vec2 heading = follower ? follower->Heading(sizeBefore) : view.Position();
  const bool following = follower && follower->IsFollowing();
  if (!framing || following) {
    const Rect before = Rect::Around(heading, ViewSize(sizeBefore));
    framing = Framing{.reach = {glm::min(Limits().min, before.min), glm::max(Limits().max, before.max)},
                      .centre = heading,
                      .onRider = following};
  }
  const float size = cam->orthographicSize;
  const Vec2 wanted = framing->onRider && follower ? follower->FollowedPosition(size) : framing->centre;
  const Vec2 centre = CentresWithin(framing->reach, ViewSize(size)).ClosestPoint(wanted);
  // A camera that is still on its way there goes on gliding; one that has arrived moves with the zoom.
  if (Distance(view.Position(), heading) < KerfloppingCamera::kCaughtUpDistance) view.SetPosition(centre);
  if (follower) follower->HoldCamera(centre, size);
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
