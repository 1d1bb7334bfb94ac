/*
 * Lays out, draws, measures and hit-tests the nodes that belong to a canvas. Three recursive walks
 * share one scheme: each passes a node's area down for its children to be laid out in, and leaves
 * out inactive children and those with a canvas of their own. Drawing goes from parent to children
 * in order, and hit-testing goes backwards, so that it finds what was drawn last. Whether a canvas
 * is in screen or world space is decided by the outermost one, which also governs how pixels are
 * converted.
 */
#include "platform/ui/canvas.h"

#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace kerflop {
namespace {

struct EnabledCanvases {
  std::vector<Ref<Canvas>> list;
};

// With no extent on one axis there is nothing to see, and the transform could not be inverted to
// bring a point into local space.
bool IsFlat(const Transform& transform) { return transform.scale.x == 0 || transform.scale.y == 0; }

/// Whether the canvas of a node's parent looks after the node too.
bool BelongsToParentsCanvas(const Node& node) { return node.IsActive() && !node.Get<Canvas>(); }

// A node without a rectangle passes its parent's area through, so its children are laid out as if
// they stood directly in that area.
Rect LayOut(const Node& node, const Rect& parentArea) {
  const auto rect = node.Get<RectTransform>();
  return rect ? rect->LayOut(parentArea) : parentArea;
}

// Null both for a missing component and for one that is not running, so a disabled button or
// scroll view has no effect on the walks.
template <class T>
T* Running(const Node& node) {
  T* component = node.Get<T>().Get();
  return component && component->IsRunning() ? component : nullptr;
}

template <class Visit>
void ForEachGraphic(const Node& node, Visit visit) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
    if (graphic && graphic->IsRunning()) visit(*graphic);
  }
}

/// What the buttons above a node do to its picture.
struct Feedback {
  Color tint;
  float zoom = 1;
  Vec2 shift;

  void Add(const Button::Look& look, const Transform& button, const Rect& area) {
    const float longestSide = std::max({area.Size().x, area.Size().y, 1.0f});
    // A swell of 10 on a 200 by 50 button is a growth of 0.05. The floor keeps a small button from
    // shrinking below half its size or turning inside out, and the side of at least 1 avoids
    // dividing by zero.
    const float growth = std::max(look.swell / longestSide, -0.5f);
    tint = tint * look.tint;
    // Keeps the button's centre in place while it grows: with the centre at 200 and a growth of
    // 0.1 the shift is -20, and 200 * 1.1 - 20 is 200 again. This needs the zoom from before this
    // button, so it must come ahead of the next line.
    shift -= button.PointToWorld(area.Center()) * growth * zoom;
    zoom *= 1 + growth;
  }

  Transform Applied(Transform transform) const {
    transform.position = transform.position * zoom + shift;
    transform.scale *= zoom;
    return transform;
  }
};

void DrawTree(Painter& painter, const Node& node, const Rect& area, Feedback feedback, float restingScale) {
  if (IsFlat(node.World())) return;
  // Feedback is passed by value, so a button affects its own node and those below it but not its
  // siblings.
  if (const Button* button = Running<Button>(node)) feedback.Add(button->CurrentLook(), node.World(), area);

  const Easel easel{painter, feedback.Applied(node.World()), area, feedback.tint, restingScale};
  const Rect bounds = easel.transform.BoundsToWorld(area);
  // Only the node's own graphics are skipped when out of view. Its children may reach beyond its
  // area, so they are still visited.
  if (bounds.Overlaps(painter.View())) {
    ForEachGraphic(node, [&](Graphic& graphic) {
      if (graphic.color.a > 0) graphic.Draw(easel);
    });
  }

  auto* scrollView = Running<ScrollView>(node);
  // Pushed after the node's own graphics, so the clip holds for the children and the indicator,
  // and it has to be popped on the way out.
  if (scrollView) painter.PushClip(bounds);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (BelongsToParentsCanvas(child)) DrawTree(painter, child, LayOut(child, area), feedback, restingScale);
  }
  if (scrollView) {
    // Drawn after the children, so that it lies on top of them.
    scrollView->DrawIndicator(easel);
    painter.PopClip();
  }
}

Node* TopmostAt(Vec2 point, Node& node, const Rect& area) {
  if (node.IsDoomed() || IsFlat(node.World())) return nullptr;
  // Tested against the node's own transform, without button feedback, so a button that shrinks
  // under a press keeps its full area for the pointer.
  const bool inside = area.Contains(node.World().PointToLocal(point));
  const bool clips = Running<ScrollView>(node) != nullptr;
  // Children outside a scroll view are clipped from sight, so they must not be hit either. Under
  // other nodes they still can be, which is why a miss does not end the search there.
  if (clips && !inside) return nullptr;

  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    if (!BelongsToParentsCanvas(child)) continue;
    if (Node* found = TopmostAt(point, child, LayOut(child, area))) return found;
  }
  if (!inside) return nullptr;

  bool blocks = clips;  // A list can be dragged by the gaps between its items.
  ForEachGraphic(node, [&](const Graphic& graphic) { blocks |= graphic.blocksPointer && !graphic.IsDoomed(); });
  return blocks ? &node : nullptr;
}

// Counts each node's whole area, whether or not it draws anything there.
Rect BoundsOfTree(const Node& node, const Rect& area) {
  Rect bounds = node.World().BoundsToWorld(area);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (!BelongsToParentsCanvas(child)) continue;
    const Rect below = BoundsOfTree(child, LayOut(child, area));
    bounds = bounds.Including(below.min).Including(below.max);
  }
  return bounds;
}

}  // namespace

std::span<const Ref<Canvas>> Canvas::All() { return Launch::State<EnabledCanvases>().list; }

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("space", space);
}

void Canvas::onCreate() {
  // A rectangle that is already there keeps its anchors. One added here for a screen canvas is
  // stretched over its whole parent.
  if (!Get<RectTransform>()) {
    auto& rect = GetNode().Add<RectTransform>();
    if (IsScreenSpace()) {
      rect.SetAnchors(Vec2(0), Vec2(1));
      rect.SetOffsets({}, {});
    }
  }
  RectTransform::AreaOf(GetNode());
}

void Canvas::onEnable() {
  Renderer::onEnable();
  Launch::State<EnabledCanvases>().list.emplace_back(this);
}

void Canvas::onDisable() {
  std::erase(Launch::State<EnabledCanvases>().list, Ref(this));
  Renderer::onDisable();
}

const Canvas& Canvas::Outermost() const {
  // The search starts at the parent, so that a canvas cannot find itself and recurse for ever.
  const Ref<Node> parent = GetNode().Parent();
  const Ref<Canvas> above = parent ? parent->GetAbove<Canvas>() : nullptr;
  return above ? above->Outermost() : *this;
}

bool Canvas::CoversScreen() const { return space == Space::Screen && &Outermost() == this; }

Rect Canvas::FitToScreen() {
  Node& node = GetNode();
  const auto scaler = Get<CanvasScaler>();
  const Vec2 scale(scaler ? scaler->Scale() : 1);
  const Vec2 center = Screen::Size() / 2.0f;
  // Position and scale are written only when they differ, so a frame without a change leaves the
  // node untouched.
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Position() != center) node.SetPosition(center);
  // The area is in canvas units around the node's origin: a 1280 by 720 screen at scale 0.5 gives
  // 2560 by 1440.
  return Rect::Around({}, Screen::Size() / scale);
}

Vec2 Canvas::ScreenToWorld(Vec2 pixel) const {
  // In screen space a pixel is already a world point. A world canvas also passes points through
  // unchanged while there is no main camera.
  const Ref<Camera> camera = IsScreenSpace() ? nullptr : Camera::Main();
  return camera ? camera->ScreenToWorld(pixel) : pixel;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
  const Ref<Camera> camera = IsScreenSpace() ? nullptr : Camera::Main();
  return camera ? camera->WorldToScreen(point) : point;
}

Ref<Node> Canvas::NodeAt(Vec2 pixel) const {
  return TopmostAt(ScreenToWorld(pixel), GetNode(), RectTransform::AreaOf(GetNode()));
}

Rect Canvas::Bounds() const {
  if (IsScreenSpace()) return {{}, Screen::Size()};
  return BoundsOfTree(GetNode(), RectTransform::AreaOf(GetNode()));
}

// Only the commonest case is looked for: a screen whose first picture is a plain, opaque fill over all of it.
bool Canvas::HidesAllBehind() const {
  const Node& node = GetNode();
  // A button here or on the fill could shrink or tint the picture, so either one rules the canvas
  // out.
  if (!IsRunning() || !IsScreenSpace() || node.ChildCount() == 0 || Running<Button>(node)) return false;
  const Node& first = node.Child(0);
  const Image* fill = Running<Image>(first);
  if (!BelongsToParentsCanvas(first) || !fill || fill->sprite || fill->color.a < 1 || fill->fillAmount < 1 ||
      Running<Button>(first)) {
    return false;
  }
  bool drawnBefore = false;  // What the canvas's own node shows is drawn under the fill, so it must be nothing.
  ForEachGraphic(node, [&](const Graphic&) { drawnBefore = true; });
  const Transform& placed = first.World();
  // The bounds of a tilted rectangle are larger than the rectangle, so they could contain the
  // screen while its corners stay bare.
  if (drawnBefore || std::abs(placed.right.y) > 0) return false;
  const Rect covered = placed.BoundsToWorld(LayOut(first, RectTransform::AreaOf(node)));
  return covered.Contains({0, 0}) && covered.Contains(Screen::Size());
}

void Canvas::Draw(Painter& painter) {
  const Rect area = RectTransform::AreaOf(GetNode());
  // In the world nothing is ever at rest, since the camera zooms.
  const float restingScale = IsScreenSpace() ? Outermost().GetNode().LocalScale().y : 1;
  DrawTree(painter, GetNode(), area, {}, restingScale);
}

}  // namespace kerflop
