/*
 * Keeps the enabled cameras in a list that belongs to the launch, and converts between pixels and
 * world units through the rectangle that a camera sees.
 */
#include "platform/render/camera.h"

#include "platform/core/screen.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

struct RunningCameras {
  std::vector<Ref<Camera>> cameras;
};

constexpr float kSmallestSize = 1e-3f;

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& cameras = Launch::State<RunningCameras>().cameras;
  // The camera enabled last wins; when it is disabled, the one enabled before it takes over.
  return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::View() const {
  // The floor keeps the view from having no size, which WorldToScreen divides by. A size of 9
  // shows 18 units.
  const float height = 2 * std::fmax(orthographicSize, kSmallestSize);
  return Rect::Around(GetNode().Position(), {height * Screen::Aspect(), height});
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  const Rect view = View();
  return view.min + pixel / Screen::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size() * Screen::Size();
}

void Camera::Describe(Fields& fields) {
  fields.Add("orthographicSize", orthographicSize);
  fields.Add("backgroundColor", backgroundColor);
}

void Camera::onEnable() { Launch::State<RunningCameras>().cameras.emplace_back(this); }

void Camera::onDisable() {
  // FindState can come back with null, and then there is no list to leave.
  if (auto* running = Launch::FindState<RunningCameras>()) std::erase(running->cameras, Ref<Camera>(this));
}

}  // namespace kerflop
