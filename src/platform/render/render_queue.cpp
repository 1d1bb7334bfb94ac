/*
 * Keeps the enabled renderers in an unordered list and, for each draw, picks those of one space
 * that are in view, sorts them and paints them back to front. Each renderer remembers its index in
 * the list, so joining twice is harmless and leaving needs no search. Painting walks `visible` and
 * not `members`, so a renderer may join or leave while another draws.
 */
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
  // The last member fills the gap: removing A from A, B, C leaves C, B. For the last member itself
  // these steps change nothing, provided that `kUnlisted` is set after them.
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
      // Negated so that a greater z sorts first and is painted over.
      visible.push_back({renderer.sortingOrder, -node.World().z, node.HierarchyOrder(), member.arrival, renderer});
    });
  }
  std::ranges::sort(visible, {},
                    [](const Visible& v) { return std::tie(v.sortingOrder, v.nearness, v.hierarchyOrder, v.arrival); });

  // Drawing what will be painted over wholly costs as much as anything else, and it need not even be made ready.
  auto first = visible.begin();
  for (auto entry = visible.begin(); entry != visible.end(); ++entry) {
    if (const Renderer* renderer = entry->renderer.Get(); renderer && renderer->HidesAllBehind()) first = entry;
  }
  for (auto entry = first; entry != visible.end(); ++entry) {
    if (Renderer* renderer = entry->renderer.Get()) Guarded(renderer, [&] { renderer->Draw(painter); });
    // Clips left behind, even by a draw that failed, must not cut the next renderer.
    painter.PopAllClips();
  }
}

bool RenderQueue::IsWorldHidden() const {
  return std::ranges::any_of(members, [](const Member& member) {
    return member.renderer->IsScreenSpace() && member.renderer->HidesAllBehind();
  });
}

}  // namespace kerflop
