#include "platform/render/render_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/core/faults.h"
#include "platform/render/painter.h"

namespace kerflop {

void RenderQueue::Add(Renderer& renderer) {
  if (renderer.placeInQueue != Renderer::kUnlisted) return;
  renderer.placeInQueue = static_cast<int>(members.size());
  members.push_back({&renderer, arrivals++});
}

void RenderQueue::Remove(Renderer& renderer) {
  if (renderer.placeInQueue == Renderer::kUnlisted) return;
  members.back().renderer->placeInQueue = renderer.placeInQueue;
  members[renderer.placeInQueue] = members.back();
  members.pop_back();
  renderer.placeInQueue = Renderer::kUnlisted;
}

void RenderQueue::Draw(Space space, Painter& painter) {
  const Rect view = painter.View();
  visible.clear();
  for (const Member& member : members) {
    Renderer& renderer = *member.renderer;
    Guarded(&renderer, [&] {
      if (renderer.IsScreenSpace() != (space == Space::Screen)) return;  // NOLINT(clang-analyzer-core.CallAndMessage)
      if (!renderer.HasAnythingToShow() || !view.Overlaps(renderer.Bounds())) return;
      const Node& node = renderer.GetNode();
      visible.push_back({renderer.sortingOrder, -node.World().z, node.HierarchyOrder(), member.arrival, renderer});
    });
  }
  std::ranges::sort(visible, {},
                    [](const Visible& v) { return std::tie(v.sortingOrder, v.nearness, v.hierarchyOrder, v.arrival); });

  for (const Visible& entry : visible) {
    if (Renderer* renderer = entry.renderer.Get()) Guarded(renderer, [&] { renderer->Draw(painter); });
    painter.PopAllClips();
  }
}

}  // namespace kerflop
