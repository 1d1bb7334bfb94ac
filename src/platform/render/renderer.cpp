/*
 * Keeps a renderer in the launch's `RenderQueue` for as long as it is enabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_queue.h"
#include "platform/scene/fields.h"

namespace kerflop {

void Renderer::Describe(Fields& fields) { fields.Add("sortingOrder", sortingOrder); }

void Renderer::onEnable() { Launch::State<RenderQueue>().Add(*this); }

void Renderer::onDisable() {
  // Without a queue there is nothing to leave.
  if (auto* queue = Launch::FindState<RenderQueue>()) queue->Remove(*this);
}

}  // namespace kerflop
