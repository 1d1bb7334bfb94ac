#pragma once

#include "platform/core/math.h"

namespace kerflop {

class Value;

/// The part of its parent that a rectangle hangs on, and the point of its own that it hangs by, all as fractions.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  Vec2 pivot{0.5f};

  bool operator==(const Anchor&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  Vec2 bottomLeft;
  Vec2 topRight;

  Vec2 Total() const { return bottomLeft + topRight; }

  bool operator==(const Insets&) const = default;
};

/// A name such as `top-left` or `fill`, a point `[x, y]`, or a box `[minX, minY, maxX, maxY]`.
void ReadValue(const Value& value, Anchor& field);

/// One number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
void ReadValue(const Value& value, Insets& field);

}  // namespace kerflop
