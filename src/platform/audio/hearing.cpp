#include "platform/audio/hearing.h"

namespace kerflop {
namespace {

constexpr float kPanAtEdge = 0.5f;
constexpr float kEarshot = 30;  ///< World units beyond the edge of the view.

}  // namespace

Hearing HearFrom(const Rect& view, Vec2 position) {
  const Vec2 nearest = view.ClosestPoint(position);
  const float nearness = 1 - Clamp01(Distance(nearest, position) / kEarshot);
  const float halfWidth = view.Size().x / 2;
  const float side = halfWidth > 0 ? (nearest.x - view.Center().x) / halfWidth : 0;
  return {.gain = nearness * nearness, .pan = side * kPanAtEdge};
}

}  // namespace kerflop
