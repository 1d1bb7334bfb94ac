#include "platform/render/triangle_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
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
bool FillsWindow(std::span<const SDL_Vertex> vertices, std::span<const int> indices, glm::ivec2 size) {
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
  if (low.x > 0 || low.y > 0 || high.x < static_cast<float>(size.x) || high.y < static_cast<float>(size.y))
    return false;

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

bool IsSameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a;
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
}

void TriangleBatch::Flush() {
  if (!indices.empty() && !(clip && clip->IsEmpty())) {
    Part part{texture, blending, clip, 0, NextVertex(), 0, static_cast<int>(indices.size())};
    if (holding) {
      part.firstVertex = static_cast<int>(held.vertices.size());
      part.firstIndex = static_cast<int>(held.indices.size());
      held.vertices.insert(held.vertices.end(), vertices.begin(), vertices.end());
      held.indices.insert(held.indices.end(), indices.begin(), indices.end());
      held.parts.push_back(part);
    } else {
      Issue(part, vertices.data(), indices.data());
    }
  }
  vertices.clear();
  indices.clear();
}

glm::ivec2 TriangleBatch::OutputSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(&device, &size.x, &size.y);
  return size;
}

void TriangleBatch::Issue(const Part& part, const SDL_Vertex* partVertices, const int* partIndices) {
  const std::span<const SDL_Vertex> shape(partVertices, part.vertexCount);
  const std::span<const int> order(partIndices, part.indexCount);
  if (!part.clip && !part.blending && !part.texture && FillsWindow(shape, order, OutputSize())) {
    // A backdrop of one colour costs the device far less as a clear than as pixels shaded one by one.
    const SDL_Color color = partVertices[partIndices[0]].color;
    SDL_SetRenderDrawColor(&device, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&device);
    return;
  }
  if (countingShaded) CountShaded(part.clip, shape, order);
  ApplyClip(part.clip);
  // The device takes the blending at the time of each call, so the texture is left as the rest expect it.
  const SDL_BlendMode mode = part.blending ? BlendMode() : SDL_BLENDMODE_NONE;
  if (part.texture) {
    SDL_SetTextureBlendMode(part.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(&device, mode);
  }
  SDL_RenderGeometry(&device, part.texture, partVertices, part.vertexCount, partIndices, part.indexCount);
  if (!part.blending) {
    if (part.texture) {
      SDL_SetTextureBlendMode(part.texture, BlendMode());
    } else {
      SDL_SetRenderDrawBlendMode(&device, BlendMode());
    }
  }
  ++drawCalls;
}

void TriangleBatch::IssueAll(const Layer& layer) {
  for (const Part& part : layer.parts) {
    Issue(part, &layer.vertices[part.firstVertex], &layer.indices[part.firstIndex]);
  }
}

void TriangleBatch::ApplyClip(const std::optional<PixelRect>& value) {
  if (deviceClip && *deviceClip == value) return;
  const PixelRect area = value.value_or(PixelRect());
  const SDL_Rect rect{area.min.x, area.min.y, area.Size().x, area.Size().y};
  SDL_RenderSetClipRect(&device, value ? &rect : nullptr);
  deviceClip = value;
}

void TriangleBatch::Layer::Clear() {
  parts.clear();
  vertices.clear();
  indices.clear();
}

bool TriangleBatch::Layer::IsShapedLike(const Layer& other) const {
  return parts == other.parts && vertices.size() == other.vertices.size() && indices == other.indices;
}

std::array<Vec2, 2> TriangleBatch::Layer::Bounds(std::size_t triangle) const {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  const Part& part = PartOf(triangle);
  for (std::size_t corner = 0; corner < 3; ++corner) {
    const SDL_FPoint p = vertices[part.firstVertex + indices[(triangle * 3) + corner]].position;
    low = glm::min(low, Vec2(p.x, p.y));
    high = glm::max(high, Vec2(p.x, p.y));
  }
  return {low, high};
}

const TriangleBatch::Part& TriangleBatch::Layer::PartOf(std::size_t triangle) const {
  const auto after = std::ranges::upper_bound(parts, static_cast<int>(triangle * 3), {}, &Part::firstIndex);
  return *std::prev(after);
}

void TriangleBatch::BeginLayer() {
  Flush();
  held.Clear();
  holding = true;
}

void TriangleBatch::BeforeTexturesChange() {
  kept.Clear();
  keptDrawn = false;
  keptRefused = false;
  if (!holding) return;
  Flush();
  holding = false;
  IssueAll(held);
  held.Clear();
}

void TriangleBatch::EndLayer() {
  Flush();
  if (!holding) return;  // The pictures changed in the middle of it, and it has been drawn as it came.
  holding = false;
  if (!held.parts.empty() && held.IsShapedLike(kept)) {
    // Only what has moved since the last frame, or changed its colour, need be drawn afresh.
    changed.assign(held.indices.size() / 3, false);
    for (const Part& part : held.parts) {
      for (int i = 0; i < part.indexCount; ++i) {
        const int vertex = part.firstVertex + held.indices[part.firstIndex + i];
        if (!IsSameVertex(held.vertices[vertex], kept.vertices[vertex])) {
          changed[(part.firstIndex + i) / 3] = true;
        }
      }
    }
    const bool within = std::ranges::equal(changed, moving, [](bool c, bool m) { return !c || m; });
    if (keptDrawn && within && OutputSize() == keptSize && ComesOutOnTop(held, moving)) {
      LayKeptOver();
      IssueMoving(held);
      std::swap(kept, held);
      return;
    }
    if (!keptRefused && ComesOutOnTop(held, changed)) {
      moving = changed;
      if (DrawKept(held)) {
        LayKeptOver();
        IssueMoving(held);
        std::swap(kept, held);
        return;
      }
    }
  } else {
    keptRefused = false;
  }
  IssueAll(held);
  std::swap(kept, held);
  keptDrawn = false;
  if (keptPicture && ++framesUnused > kFramesToKeepUnused) keptPicture.reset();
}

// What moves is drawn after the kept picture, so nothing that came after it may overlap it; and if most of it moves,
// there is nothing to gain.
bool TriangleBatch::ComesOutOnTop(const Layer& layer, const std::vector<bool>& which) {
  const auto count = static_cast<std::size_t>(std::ranges::count(which, true));
  if (count * 2 > which.size()) return false;
  for (std::size_t m = 0; m < which.size(); ++m) {
    if (!which[m]) continue;
    const auto [low, high] = layer.Bounds(m);
    for (std::size_t later = m + 1; later < which.size(); ++later) {
      if (which[later]) continue;
      const auto [laterLow, laterHigh] = layer.Bounds(later);
      // A pixel to spare on each side, for edges that reach into the pixels that they touch.
      if (laterLow.x <= high.x + 1 && low.x <= laterHigh.x + 1 && laterLow.y <= high.y + 1 &&
          low.y <= laterHigh.y + 1) {
        return false;
      }
    }
  }
  return true;
}

void TriangleBatch::IssueMoving(const Layer& layer) {
  if (std::ranges::find(moving, true) == moving.end()) return;
  over.Clear();
  for (const Part& part : layer.parts) {
    Part some = part;
    some.firstVertex = static_cast<int>(over.vertices.size());
    some.firstIndex = static_cast<int>(over.indices.size());
    for (int i = 0; i < part.indexCount; i += 3) {
      if (!moving[(part.firstIndex + i) / 3]) continue;
      over.indices.insert(over.indices.end(), layer.indices.data() + part.firstIndex + i,
                          layer.indices.data() + part.firstIndex + i + 3);
    }
    some.indexCount = static_cast<int>(over.indices.size()) - some.firstIndex;
    if (some.indexCount == 0) continue;
    over.vertices.insert(over.vertices.end(), layer.vertices.data() + part.firstVertex,
                         layer.vertices.data() + part.firstVertex + part.vertexCount);
    over.parts.push_back(some);
  }
  IssueAll(over);
}

// The kept picture is cleared to nothing and drawn with the same blending as the screen, so that it holds what the
// layer adds, with its colours premultiplied, to lay over the rest the same way.
bool TriangleBatch::DrawKept(const Layer& source) {
  const glm::ivec2 size = OutputSize();
  // The squares of a coarse grid that anything of the layer touches, joined along each row.
  constexpr int kSquare = 16;
  const glm::ivec2 squares = (size + kSquare - 1) / kSquare;
  std::vector<bool> touched(static_cast<std::size_t>(squares.x) * squares.y);
  for (const Part& part : source.parts) {
    PixelRect area{{0, 0}, size};
    if (part.clip) area = {glm::max(area.min, part.clip->min), glm::min(area.max, part.clip->max)};
    for (int i = 0; i + 2 < part.indexCount; i += 3) {
      const std::size_t triangle = (part.firstIndex + i) / 3;
      if (moving[triangle]) continue;
      const auto [low, high] = source.Bounds(triangle);
      const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(low)), area.min) / kSquare;
      const glm::ivec2 to = (glm::min(glm::ivec2(glm::ceil(high)), area.max) + kSquare - 1) / kSquare;
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) touched[(static_cast<std::size_t>(y) * squares.x) + x] = true;
      }
    }
  }
  keptCover.clear();
  keptCoverIndices.clear();
  const glm::vec2 whole = size;
  const auto corner = [&](glm::ivec2 p) {
    const glm::vec2 at = glm::min(glm::vec2(p * kSquare), whole);
    keptCover.push_back({{at.x, at.y}, {255, 255, 255, 255}, {at.x / whole.x, 1 - (at.y / whole.y)}});
  };
  for (int y = 0; y < squares.y; ++y) {
    for (int x = 0; x < squares.x;) {
      if (!touched[(static_cast<std::size_t>(y) * squares.x) + x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < squares.x && touched[(static_cast<std::size_t>(y) * squares.x) + x]) ++x;
      const int first = static_cast<int>(keptCover.size());
      for (const glm::ivec2& p :
           {glm::ivec2(start, y), glm::ivec2(x, y), glm::ivec2(x, y + 1), glm::ivec2(start, y + 1)}) {
        corner(p);
      }
      keptCoverIndices.insert(keptCoverIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }

  // A layer with little in it, spread thinly, costs less drawn as it is.
  double layerArea = 0;
  for (const Part& part : kept.parts) {
    const auto at = [&](int i) {
      const SDL_FPoint p = kept.vertices[part.firstVertex + kept.indices[part.firstIndex + i]].position;
      return Vec2(p.x, p.y);
    };
    for (int i = 0; i + 2 < part.indexCount; i += 3)
      layerArea += std::abs(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
  }
  double coverArea = 0;
  for (std::size_t i = 0; i < keptCover.size(); i += 4) {
    const SDL_FPoint low = keptCover[i].position;
    const SDL_FPoint high = keptCover[i + 2].position;
    coverArea += static_cast<double>(high.x - low.x) * (high.y - low.y);
  }
  keptRefused = coverArea >= layerArea;
  if (keptRefused) return false;

  int width = 0;
  int height = 0;
  if (keptPicture) SDL_QueryTexture(keptPicture.get(), nullptr, nullptr, &width, &height);
  if (!keptPicture || glm::ivec2(width, height) != size) {
    keptPicture.reset();
    keptPicture.reset(SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    keptRefused = !keptPicture;
    if (keptRefused) return false;
    SDL_SetTextureBlendMode(keptPicture.get(), BlendMode());
    // Laid over the screen pixel for pixel, so nothing needs filtering.
    SDL_SetTextureScaleMode(keptPicture.get(), SDL_ScaleModeNearest);
  }
  keptRefused = SDL_SetRenderTarget(&device, keptPicture.get()) != 0;
  if (keptRefused) return false;
  deviceClip.reset();
  SDL_SetRenderDrawColor(&device, 0, 0, 0, 0);
  SDL_RenderClear(&device);
  // The device stands a picture that it draws into on its head. Drawn upside down into it, the triangles cover the
  // very pixels that they would on the screen, even where an edge runs through their middles.
  const auto flipped = [&](float y) { return static_cast<float>(size.y) - y; };
  mirrored.Clear();
  for (const Part& part : source.parts) {
    Part still = part;
    still.firstVertex = static_cast<int>(mirrored.vertices.size());
    still.firstIndex = static_cast<int>(mirrored.indices.size());
    for (int i = 0; i < part.indexCount; i += 3) {
      if (moving[(part.firstIndex + i) / 3]) continue;
      mirrored.indices.insert(mirrored.indices.end(), source.indices.data() + part.firstIndex + i,
                              source.indices.data() + part.firstIndex + i + 3);
    }
    still.indexCount = static_cast<int>(mirrored.indices.size()) - still.firstIndex;
    if (still.indexCount == 0) continue;
    for (int v = 0; v < part.vertexCount; ++v) {
      SDL_Vertex vertex = source.vertices[part.firstVertex + v];
      vertex.position.y = flipped(vertex.position.y);
      mirrored.vertices.push_back(vertex);
    }
    if (still.clip) {
      still.clip =
          PixelRect{{still.clip->min.x, size.y - still.clip->max.y}, {still.clip->max.x, size.y - still.clip->min.y}};
    }
    mirrored.parts.push_back(still);
  }
  IssueAll(mirrored);
  SDL_SetRenderTarget(&device, nullptr);
  deviceClip.reset();
  keptDrawn = true;
  keptSize = size;
  return true;
}

void TriangleBatch::LayKeptOver() {
  framesUnused = 0;
  if (keptCoverIndices.empty()) return;
  const Part cover{
      keptPicture.get(), true, {}, 0, static_cast<int>(keptCover.size()), 0, static_cast<int>(keptCoverIndices.size())};
  Issue(cover, keptCover.data(), keptCoverIndices.data());
}

int TriangleBatch::TakeDrawCallCount() { return std::exchange(drawCalls, 0); }

double TriangleBatch::TakeShadedPixels() { return std::exchange(shadedPixels, 0); }

void TriangleBatch::CountShaded(const std::optional<PixelRect>& within, std::span<const SDL_Vertex> partVertices,
                                std::span<const int> partIndices) {
  PixelRect area{{0, 0}, OutputSize()};
  if (within) area = {glm::max(area.min, within->min), glm::min(area.max, within->max)};
  const auto at = [&](int index) { return Vec2(partVertices[index].position.x, partVertices[index].position.y); };
  for (std::size_t i = 0; i + 2 < partIndices.size(); i += 3) {
    shadedPixels += AreaWithin({at(partIndices[i]), at(partIndices[i + 1]), at(partIndices[i + 2])}, area);
  }
}

}  // namespace kerflop
