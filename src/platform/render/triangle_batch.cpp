#include "platform/render/triangle_batch.h"

#include <utility>

namespace kerflop {

TriangleBatch::TriangleBatch(SDL_Renderer& device) : device(device) {
  SDL_SetRenderDrawBlendMode(&device, BlendMode());
}

// With premultiplied colours, filtering cannot drag the colour of transparent texels into an edge.
SDL_BlendMode TriangleBatch::BlendMode() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void TriangleBatch::SetTexture(SDL_Texture* value) {
  if (value == texture) return;
  Flush();
  texture = value;
}

void TriangleBatch::SetClip(const std::optional<PixelRect>& value) {
  if (value == clip) return;
  Flush();
  clip = value;
  const PixelRect area = clip.value_or(PixelRect());
  const SDL_Rect rect{area.min.x, area.min.y, area.Size().x, area.Size().y};
  SDL_RenderSetClipRect(&device, clip ? &rect : nullptr);
}

void TriangleBatch::Flush() {
  if (!indices.empty() && !(clip && clip->IsEmpty())) {
    SDL_RenderGeometry(&device, texture, vertices.data(), NextVertex(), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls;
  }
  vertices.clear();
  indices.clear();
}

int TriangleBatch::TakeDrawCallCount() { return std::exchange(drawCalls, 0); }

}  // namespace kerflop
