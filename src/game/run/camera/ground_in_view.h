#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace kerflop {

/// The map's ground and walls as they stand in the world: what keeps a dragged view from filling with their plain
/// colour. The limits of a map are a box, and a map's course runs down stairs and slopes, so the box holds rock at its
/// corners that no view should show alone.
class GroundInView {
 public:
  /// No more than this share of a dragged view is ground or wall.
  static constexpr float kMostOfTheView = 0.5f;

  GroundInView() = default;

  /// The terrain outlines below `map`.
  explicit GroundInView(const Node& map);

  /// How much of `view` the ground and walls fill, from 0 to 1.
  float ShareOf(const Rect& view) const;

  /// Where a view of `size` centred at `from` ends up when moved toward `to`: as far as it goes before the ground
  /// fills more than `kMostOfTheView` of it, or more than it fills at `from`, then on along the ground as far as it
  /// goes across and up or down.
  Vec2 Furthest(Vec2 from, Vec2 to, Vec2 size) const;

 private:
  std::vector<std::vector<Vec2>> pieces;
};

}  // namespace kerflop
