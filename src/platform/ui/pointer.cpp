/*
 * Answers what lies at a screen point by asking the canvases, and where a node appears on screen.
 * Questions about a finger go to `PointerRouter`, which recorded the answer when it handled that
 * finger; questions about a point test the canvases anew.
 */
#include "platform/ui/pointer.h"

#include <tuple>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_transform.h"

namespace kerflop {
namespace {

/// Greater for the canvas that is drawn later.
auto Height(const Canvas& canvas) {
  const Node& node = canvas.GetNode();
  // Compared from left to right: screen canvases beat those in the world, then comes the sorting
  // order, then the smaller z, then the later place in the hierarchy.
  return std::tuple(canvas.IsScreenSpace(), canvas.sortingOrder, -node.World().z, node.HierarchyOrder());
}

}  // namespace

bool Pointer::IsOverUi() {
  const auto touches = Input::Touches();
  return touches.empty() ? IsOverUi(Input::PointerPosition()) : IsFingerOverUi(touches.front().fingerId);
}

bool Pointer::IsFingerOverUi(int fingerId) { return PointerRouter::Get().IsFingerOverUi(fingerId); }

Ref<Node> Pointer::NodeAt(Vec2 point) {
  const Canvas* top = nullptr;
  Ref<Node> found;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    // Canvases below the best hit so far are not tested at all. On a tie the later one wins.
    if (!IsAlive(canvas) || (top && Height(*canvas) < Height(*top))) continue;
    if (const Ref<Node> node = canvas->NodeAt(point)) {
      top = canvas.Get();
      found = node;
    }
  }
  return found;
}

Ref<Node> Pointer::ReceiverAt(Vec2 point) { return PointerRouter::ReceiverFor(NodeAt(point)); }

Vec2 Pointer::ScreenPointOf(const Node& node) {
  if (const auto canvas = node.GetAbove<Canvas>()) {
    const Vec2 center = RectTransform::AreaOf(node).Center();
    return canvas->WorldToScreen(node.World().PointToWorld(center));
  }
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the world position is returned unconverted.
  return camera ? camera->WorldToScreen(node.Position()) : node.Position();
}

std::vector<Ref<Button>> Pointer::LiveButtons() {
  auto buttons = Scenes::Root().GetAllBelow<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) { return !button->IsListening() || !button->interactable; });
  return buttons;
}

}  // namespace kerflop
