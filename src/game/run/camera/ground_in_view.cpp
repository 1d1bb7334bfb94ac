#include "game/run/camera/ground_in_view.h"

#include <algorithm>
#include <cmath>

#include "game/environment/terrain/outline.h"

namespace kerflop {
namespace {

using Polygon = std::vector<Vec2>;

/// A share that differs by less than this from another is no more than it.
constexpr float kShareTolerance = 1e-4f;

/// Halvings of a move that stops at the ground: its end lies within a 256th of the move, a few thousandths of a unit
/// for a frame's drag.
constexpr int kSearchSteps = 8;

/// The part of `polygon` where `inside` is not negative, cut along the line where it is 0. A concave polygon may come
/// out with seams of no width, which add nothing to its area.
template <class Inside>
Polygon KeepWhere(const Polygon& polygon, Inside inside) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float a = inside(from);
    const float b = inside(to);
    if (a >= 0) kept.push_back(from);
    if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
  }
  return kept;
}

float Area(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) / 2;
}

}  // namespace

GroundInView::GroundInView(const Node& map) {
  for (const auto& outline : map.GetAllBelow<Outline>(Inactive::Include)) {
    Polygon& piece = pieces.emplace_back();
    for (const Vec2& corner : outline->points) piece.push_back(outline->GetNode().World().PointToWorld(corner));
  }
}

float GroundInView::ShareOf(const Rect& view) const {
  const float area = view.Size().x * view.Size().y;
  if (area <= 0) return 0;
  float covered = 0;
  for (const Polygon& piece : pieces) {
    Polygon part = KeepWhere(piece, [&](Vec2 p) { return p.x - view.min.x; });
    part = KeepWhere(part, [&](Vec2 p) { return view.max.x - p.x; });
    part = KeepWhere(part, [&](Vec2 p) { return p.y - view.min.y; });
    part = KeepWhere(part, [&](Vec2 p) { return view.max.y - p.y; });
    covered += Area(part);
  }
  return std::min(covered / area, 1.0f);
}

Vec2 GroundInView::Furthest(Vec2 from, Vec2 to, Vec2 size) const {
  if (pieces.empty()) return to;
  // Where the ground fills more already, as in a view that was zoomed out near it, the view may only open up.
  const float already = ShareOf(Rect::Around(from, size));
  const auto fits = [&](Vec2 centre) {
    const float share = ShareOf(Rect::Around(centre, size));
    return share <= kMostOfTheView + kShareTolerance || share <= already;
  };
  const auto along = [&](Vec2 start, Vec2 end) {
    if (fits(end)) return end;
    float reached = 0;
    float refused = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
      const float half = (reached + refused) / 2;
      (fits(start + (end - start) * half) ? reached : refused) = half;
    }
    return start + (end - start) * reached;
  };
  const Vec2 stopped = along(from, to);
  const Vec2 across = along(stopped, {to.x, stopped.y});
  return along(across, {across.x, to.y});
}

}  // namespace kerflop
