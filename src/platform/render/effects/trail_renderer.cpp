/*
 * Keeps the node's recent positions as ageing marks, and gives them to the ribbon as its path,
 * newest first: each late frame ages the marks, may add one, then drops those that have expired.
 */
#include "platform/render/effects/trail_renderer.h"

#include <algorithm>
#include <iterator>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop {

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields.Add("time", time);
  fields.Add("minDistance", minDistance);
}

void TrailRenderer::onDisable() {
  Ribbon::onDisable();
  Clear();
}

void TrailRenderer::onLateFrame() {
  for (Mark& mark : marks) mark.age += Time::Delta();

  const Vec2 position = GetNode().Position();
  if (marks.empty() || Distance(marks.back().position, position) >= minDistance) marks.push_back({position});

  // The last mark to expire slides toward the next one, so the tail shortens smoothly and not a mark at a time.
  auto oldest = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.age < time; });
  if (oldest != marks.begin() && oldest != marks.end()) {
    const Mark& next = *oldest;
    Mark& tail = *--oldest;
    // With `time` at 0.2, a tail aged 0.25 and a next mark aged 0.15 give 0.05 / 0.1, so the tail
    // moves halfway. Its age goes back to `time`, so the next frame slides it on from there.
    tail = {Lerp(tail.position, next.position, (tail.age - time) / (tail.age - next.age)), time};
  }
  marks.erase(marks.begin(), oldest);
}

void TrailRenderer::Trace(std::vector<Vec2>& path) const {
  // The newest mark can lag behind by up to `minDistance`; the node's own position closes that
  // gap.
  path.push_back(GetNode().Position());
  std::transform(marks.rbegin(), marks.rend(), std::back_inserter(path),
                 [](const Mark& mark) { return mark.position; });
}

}  // namespace kerflop
