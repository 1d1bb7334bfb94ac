/*
 * Places the active children of a node in equal cells. Each late frame asks for the node's area,
 * which makes its `RectTransform` lay itself out and call `Arrange` here. That may first resize
 * the node to its content, then hands each child its cell.
 */
#include "platform/ui/grid_layout.h"

#include "platform/scene/fields.h"

namespace kerflop {
namespace {

Ref<RectTransform> CellOf(const Node& child) {
  return child.IsActiveSelf() && !child.IsDoomed() ? child.Get<RectTransform>() : nullptr;
}

}  // namespace

void GridLayout::Describe(Fields& fields) {
  fields.Add("cellSize", cellSize);
  fields.Add("spacing", spacing);
  fields.Add("padding", padding);
  fields.Add("columns", columns);
  fields.Add("rows", rows);
  fields.Add("fitContent", fitContent);
}

// Laying the rectangle out arranges the cells, of which some may have come or gone.
void GridLayout::onLateFrame() { RectTransform::AreaOf(GetNode()); }

Vec2 GridLayout::BlockSize() const {
  int count = 0;
  for (int i = 0; i < GetNode().ChildCount(); ++i) count += CellOf(GetNode().Child(i)) ? 1 : 0;
  // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 lines.
  const int lines = (count + FixedCount() - 1) / FixedCount();
  const Vec2 cells = GrowsRight() ? Vec2(lines, FixedCount()) : Vec2(FixedCount(), lines);
  // There is one gap fewer than cells. Without cells the subtraction goes below zero, hence the
  // clamp.
  return glm::max(cells * (cellSize + spacing) - spacing, Vec2(0));
}

void GridLayout::Arrange(RectTransform& own, const Rect& parentArea) const {
  const Vec2 block = BlockSize();
  if (fitContent) {
    const int along = GrowsRight() ? 0 : 1;
    auto& layout = own.Resolved();
    const Vec2 anchorBox = parentArea.Size() * (layout.anchor.max - layout.anchor.min);
    // `Place` adds the anchor box back to `sizeDelta`, so it is taken off here; placing again then
    // refreshes `own.area`, which is read below.
    layout.sizeDelta[along] = (block + padding.Total() - anchorBox)[along];
    own.Place(parentArea);
  }

  const Rect inner{own.area.min + padding.bottomLeft, own.area.max - padding.topRight};
  const Rect centred = Rect::Around(inner.Center(), block);
  const Vec2 topLeft = GrowsRight() ? Vec2(inner.min.x, centred.max.y) : Vec2(centred.min.x, inner.max.y);

  int index = 0;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    const Ref<RectTransform> child = CellOf(GetNode().Child(i));
    // Skipped children do not advance `index`, so they leave no hole.
    if (!child) continue;
    const int line = index / FixedCount();
    const int place = index++ % FixedCount();
    const Vec2 steps = GrowsRight() ? Vec2(line, -place) : Vec2(place, -line);
    const Vec2 bottomLeft = topLeft + steps * (cellSize + spacing) - kUp * cellSize.y;
    child->PlaceInCell({bottomLeft, bottomLeft + cellSize}, own.area);
  }
}

}  // namespace kerflop
