#include "platform/render/triangle_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace kerflop {
namespace {

/// The area of a triangle's part inside `area`, found by cutting it along each edge in turn.
double AreaWithin(const std::array<Vec2, 3>& triangle, const PixelRect& area) {
  constexpr int kMostCorners = 9;  // A triangle cut by four edges.
  std::array<Vec2, kMostCorners> corners{};
  std::array<Vec2, kMostCorners> cut{};
  std::ranges::copy(triangle, corners.begin());
  int count = 3;
  for (int edge = 0; edge < 4 && count > 0; ++edge) {
    const int axis = edge % 2;
    const float sign = edge < 2 ? 1.0f : -1.0f;
    const auto bound = static_cast<float>(edge < 2 ? area.min[axis] : area.max[axis]);
    const auto inside = [&](Vec2 p) { return sign * (p[axis] - bound) >= 0; };
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      if (inside(from)) cut[kept++] = from;
      if (inside(from) != inside(to))
        cut[kept++] = from + (to - from) * ((bound - from[axis]) / (to[axis] - from[axis]));
    }
    corners = cut;
    count = kept;
  }
  double twice = 0;
  for (int i = 0; i < count; ++i) twice += Cross(corners[i], corners[(i + 1) % count]);
  return std::abs(twice) / 2;
}

/// Whether the triangles are one flat opaque colour over the whole of a window of `size`: the two halves of a rectangle
/// that takes it in, cut along a diagonal.
bool FillsWindow(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, glm::ivec2 size) {
  if (indices.size() != 6) return false;
  const SDL_Vertex& first = vertices[indices[0]];
  SDL_FPoint low = first.position;
  SDL_FPoint high = first.position;
  for (const int index : indices) {
    const SDL_Vertex& vertex = vertices[index];
    const SDL_Color& color = vertex.color;
    if (color.a != SDL_ALPHA_OPAQUE || color.r != first.color.r || color.g != first.color.g ||
        color.b != first.color.b) {
      return false;
    }
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const bool reachesEveryEdge =
      low.x <= 0 && low.y <= 0 && high.x >= static_cast<float>(size.x) && high.y >= static_cast<float>(size.y);
  if (!reachesEveryEdge) return false;

  // Corners are numbered 0 to 3; each half leaves out one, and the two left out must be opposite.
  std::array<int, 2> missing{};
  for (int half = 0; half < 2; ++half) {
    unsigned corners = 0;
    for (int i = 0; i < 3; ++i) {
      const SDL_FPoint p = vertices[indices[(half * 3) + i]].position;
      if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y)) return false;
      corners |= 1U << ((p.x == high.x ? 1 : 0) | (p.y == high.y ? 2 : 0));
    }
    if (std::popcount(corners) != 3) return false;
    missing[half] = std::countr_zero(~corners & 0xFU);
  }
  return (missing[0] ^ missing[1]) == 3;
}

}  // namespace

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

void TriangleBatch::SetBlending(bool value) {
  if (value == blending) return;
  Flush();
  blending = value;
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
  glm::ivec2 window{0};
  SDL_GetRendererOutputSize(&device, &window.x, &window.y);
  if (!indices.empty() && !clip && !blending && !texture && FillsWindow(vertices, indices, window)) {
    // A backdrop of one colour costs the device far less as a clear than as pixels shaded one by one.
    const SDL_Color color = vertices[indices[0]].color;
    SDL_SetRenderDrawColor(&device, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&device);
  } else if (!indices.empty() && !(clip && clip->IsEmpty())) {
    if (countingShaded) CountShaded(window);
    // The device takes the blending at the time of each call, so the texture is left as the rest expect it.
    const SDL_BlendMode mode = blending ? BlendMode() : SDL_BLENDMODE_NONE;
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(&device, mode);
    }
    SDL_RenderGeometry(&device, texture, vertices.data(), NextVertex(), indices.data(),
                       static_cast<int>(indices.size()));
    if (!blending) {
      if (texture) {
        SDL_SetTextureBlendMode(texture, BlendMode());
      } else {
        SDL_SetRenderDrawBlendMode(&device, BlendMode());
      }
    }
    ++drawCalls;
  }
  vertices.clear();
  indices.clear();
}

int TriangleBatch::TakeDrawCallCount() { return std::exchange(drawCalls, 0); }

double TriangleBatch::TakeShadedPixels() { return std::exchange(shadedPixels, 0); }

void TriangleBatch::CountShaded(glm::ivec2 window) {
  PixelRect area{{0, 0}, window};
  if (clip) area = {glm::max(area.min, clip->min), glm::min(area.max, clip->max)};
  const auto at = [&](int index) { return Vec2(vertices[index].position.x, vertices[index].position.y); };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    shadedPixels += AreaWithin({at(indices[i]), at(indices[i + 1]), at(indices[i + 2])}, area);
  }
}

}  // namespace kerflop
