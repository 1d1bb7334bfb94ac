/*
 * Computes rectangles from anchors, on demand. `authored` holds what content set, `layout` the
 * resolved values that the game may change, and `area` the result around the node's pivot. Asking
 * for a rectangle first lays out the parents, then this node, and goes on to the children if its
 * area changed. The node's local position is both output and input: a move made elsewhere is
 * noticed and turned into an anchored position.
 */
#include "platform/ui/rect_transform.h"

#include <stdexcept>

#include "platform/scene/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"

namespace kerflop {
namespace {

Rect ParentAreaOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  // A root without a rectangle or screen canvas gives an empty area at the origin.
  return parent ? RectTransform::AreaOf(*parent) : Rect{};
}

void LayOutChildren(const Node& node, const Rect& area) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (const auto rect = child.Get<RectTransform>()) {
      rect->LayOut(area);
    } else {
      // A node without a rectangle is transparent to layout: its children measure themselves
      // against the area above it.
      LayOutChildren(child, area);
    }
  }
}

void RequireFinite(Vec2 value) {
  if (!IsFinite(value)) throw std::invalid_argument("a rectangle's measures must be finite");
}

}  // namespace

void ReadValue(const Value& value, RectTransform::Layout&) { value.Fail("content cannot set 'layout'"); }

void RectTransform::Describe(Fields& fields) {
  fields.Add("anchor", authored.anchor);
  fields.Add("pivot", authored.pivot);
  fields.Add("at", authored.at);
  fields.Add("size", authored.size);
  fields.Add("margin", authored.margin);
  fields.Add("layout", layout);
}

Rect RectTransform::AreaOf(const Node& node) {
  if (const auto rect = node.Get<RectTransform>()) return rect->LocalRect();
  if (const auto canvas = node.Get<Canvas>(); canvas && canvas->CoversScreen()) return canvas->FitToScreen();
  return ParentAreaOf(node);
}

Rect RectTransform::LocalRect() { return LayOut(ParentAreaOf(GetNode())); }

Rect RectTransform::WorldRect() {
  const Rect local = LocalRect();
  return GetNode().World().BoundsToWorld(local);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // `Current` lays out first, so a pending move of the node is taken in under the old anchors.
  Change(Current().anchor.min, min);
  Change(Current().anchor.max, max);
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Change(Current().anchoredPosition, position); }
void RectTransform::SetSizeDelta(Vec2 size) { Change(Current().sizeDelta, size); }

Vec2 RectTransform::OffsetMin() {
  const Layout& now = Current();
  return now.anchoredPosition - now.sizeDelta * now.anchor.pivot;
}

Vec2 RectTransform::OffsetMax() { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // The inverse of the getters: offsets -10 and 30 with pivot 0.5 give size 40 and position -10 +
  // 20 = 10.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

Rect RectTransform::LayOut(const Rect& parentArea) {
  if (const auto canvas = Get<Canvas>(); canvas && canvas->CoversScreen()) {
    area = canvas->FitToScreen();
    const Vec2 position = GetNode().LocalPosition();
    // A canvas that covers the screen ignores anchors. Recording the position and `source` as
    // current keeps later calls from seeing a move or an outdated layout.
    layout = Layout{.anchoredPosition = position, .sizeDelta = area.Size(), .placedAt = position, .source = authored};
  } else {
    Place(parentArea);
  }
  // The grid comes before the comparison below, since fitting its content can change `area`.
  if (const auto grid = Get<GridLayout>(); grid && grid->IsEnabled()) grid->Arrange(*this, parentArea);

  if (areaGivenToChildren != area) {
    areaGivenToChildren = area;
    LayOutChildren(GetNode(), area);
  }
  return area;
}

RectTransform::Layout& RectTransform::Current() {
  LocalRect();
  return *layout;
}

RectTransform::Layout& RectTransform::Resolved() {
  // Changes made at run time live in `layout` and last until `authored` differs from `source`;
  // then everything is resolved afresh and they are lost.
  if (layout && layout->source == authored) return *layout;
  const auto& [anchor, ownPivot, at, size, margin] = authored;
  const Vec2 pivot = ownPivot.value_or(anchor.pivot);
  // Margins of 10 left and 30 right with pivot 0.5 shift the position by 5 - 15 = -10 and, when
  // stretched, the size by -40. In a parent 200 wide that leaves 160, from 10 to 170. `placedAt`
  // is carried over so that the node's old position is not taken for a move.
  return layout.emplace(Layout{
      .anchor = {anchor.min, anchor.max, pivot},
      .anchoredPosition = at + margin.bottomLeft * (1.0f - pivot) - margin.topRight * pivot,
      .sizeDelta = {anchor.min.x == anchor.max.x ? size.x : -margin.Total().x,
                    anchor.min.y == anchor.max.y ? size.y : -margin.Total().y},
      .placedAt = layout ? layout->placedAt : Vec2(),
      .source = authored,
  });
}

void RectTransform::Change(Vec2& member, Vec2 value) {
  // Checked before the write, so a refused value leaves the layout as it was.
  RequireFinite(value);
  member = value;
  LocalRect();
}

void RectTransform::Place(const Rect& parentArea) {
  Node& node = GetNode();
  Layout& now = Resolved();
  const Vec2 boxSize = parentArea.Size() * (now.anchor.max - now.anchor.min);
  const Vec2 point = parentArea.min + parentArea.Size() * now.anchor.min + boxSize * now.anchor.pivot;

  if (node.LocalPosition() != now.placedAt) {
    // The move came before any change to the parent's size, so it is measured from the old anchor point.
    const bool sameParent = placedIn && placedIn == node.Parent();
    // If the anchor point was 100, the node was moved to 130 and the point is now 150, the offset
    // becomes 30 and the node lands at 180. Under a new parent the old point means nothing, so the
    // new one is used.
    now.anchoredPosition = node.LocalPosition() - (sameParent ? anchorPoint : point);
  }
  anchorPoint = point;
  placedIn = node.Parent();
  now.placedAt = point + now.anchoredPosition;
  if (node.LocalPosition() != now.placedAt) node.SetLocalPosition(now.placedAt);

  const Vec2 size = glm::max(boxSize + now.sizeDelta, Vec2(0));
  // The pivot is the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
  area = {-size * now.anchor.pivot, size * (1.0f - now.anchor.pivot)};
}

void RectTransform::PlaceInCell(const Rect& cell, const Rect& parentArea) {
  Layout& now = Resolved();
  const Vec2 topLeft{parentArea.min.x, parentArea.max.y};
  now.anchor.min = now.anchor.max = kUp;
  now.anchoredPosition = cell.min + cell.Size() * now.anchor.pivot - topLeft;
  // The anchors coincide, so the anchor box is empty and `sizeDelta` is the whole size.
  now.sizeDelta = cell.Size();
  // Pretends that the node was placed where it stands; otherwise `Place` would take a difference
  // for a move and overwrite the cell's position.
  now.placedAt = GetNode().LocalPosition();
  LayOut(parentArea);
}

}  // namespace kerflop
