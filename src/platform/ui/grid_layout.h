#pragma once

#include "platform/ui/rect_transform.h"

namespace kerflop {

/// Sets its active children out in equal cells: row by row from the top, or column by column from the left. Across
/// that direction the cells are centred. It and its children need a `RectTransform`.
class GridLayout final : public Component {
 public:
  Vec2 cellSize{100};
  Vec2 spacing;
  Insets padding;

  int columns = 1;
  /// Above 0, the grid has this many rows and grows to the right; `columns` is ignored.
  int rows = 0;

  /// Makes its own rectangle just long enough for the cells.
  bool fitContent = false;

  /// The number of cells across the direction in which it grows.
  int FixedCount() const { return std::max(1, GrowsRight() ? rows : columns); }

  void Describe(Fields& fields) override;

 private:
  friend class RectTransform;

  void onLateFrame() override;

  bool GrowsRight() const { return rows > 0; }
  Vec2 BlockSize() const;
  void Arrange(RectTransform& own, const Rect& parentArea) const;
};

}  // namespace kerflop
