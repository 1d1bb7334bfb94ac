/*
 * Checks triangles, finds their place in the atlas and passes them to the batch in window
 * coordinates with premultiplied colours. The public drawing calls all end in `Emit`, which
 * decides whether the texture and blending can be left out. `LookAt` must come before drawing,
 * because it sets the view and the scale that the rest relies on. Clips form a stack, and each
 * change to it goes straight to the batch.
 */
#include "platform/render/painter.h"

#include "platform/core/screen.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite.h"

namespace kerflop {
namespace {

void RequireWholeTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  const auto missing = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
    throw std::invalid_argument("the indices do not make triangles of the vertices");
  }
}

/// Only for drawing this much of the screen or more is it worth breaking a batch.
constexpr float kFlatFillShare = 0.1f;
constexpr float kUnblendedShare = 0.02f;

bool CoversMuchOf(const Rect& view, std::span<const Vertex> vertices, std::span<const int> indices, float share) {
  // A rough measure: overlapping triangles count twice, and parts outside the view count too. In a
  // view of 16 by 9 units, a share of 0.1 asks for more than 14.4 square units.
  float area = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec2 corner = vertices[indices[i]].position;
    area += std::abs(Cross(vertices[indices[i + 1]].position - corner, vertices[indices[i + 2]].position - corner)) / 2;
  }
  return area > share * view.Size().x * view.Size().y;
}

}  // namespace

void Painter::LookAt(const Rect& area) {
  PopAllClips();
  view = area;
  // Height alone sets the scale: 10 units on a screen of 1080 pixels make 108 pixels a unit.
  pixelsPerUnit = Screen::Height() / area.Size().y;
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  RequireWholeTriangles(vertices, indices);
  Emit(atlas.White(), vertices, indices);
}

void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  RequireWholeTriangles(vertices, indices);
  if (indices.empty()) return;
  const Vertex& a = vertices[indices[0]];
  const Vertex& b = vertices[indices[1]];
  // The first edge of the first triangle speaks for all. If it spans 64 texels and 2 units at 100
  // pixels a unit, the magnification is 200 / 64, about 3.1. An edge without any texture length
  // counts as 1.
  const float texels = Length((b.uv - a.uv) * Vec2(texture.Width(), texture.Height()));
  const float magnification = texels > 0 ? Distance(a.position, b.position) * pixelsPerUnit / texels : 1;
  Emit(texture.SlotIn(atlas, magnification), vertices, indices);
}

void Painter::DrawTriangles(const Sprite& sprite, float magnification, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  RequireWholeTriangles(vertices, indices);
  if (!indices.empty()) Emit(sprite.SlotIn(atlas, magnification), vertices, indices);
}

void Painter::Emit(AtlasSlot& slot, std::span<const Vertex> vertices, std::span<const int> indices) {
  // Without a graphics card, sampling the atlas for a wide flat fill costs far more than another draw call does.
  const bool untextured = slot.solidColor && CoversMuchOf(view, vertices, indices, kFlatFillShare);
  if (untextured) {
    batch.SetTexture(nullptr);
  } else {
    atlas.Use(slot);
  }
  const auto opaque = [](const Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  // Empty unless the checks below find a leading run of opaque triangles that is large enough.
  std::span<const int> hiding = indices.first(0);
  if (slot.opaque) {
    // Triangles that hide what is behind them may go without blending, but only those that come first: the order in
    // which the rest overlap them must stay as it is. A mesh's fill comes before the faded edges of its rim.
    std::size_t count = 0;
    while (count < indices.size() && opaque(vertices[indices[count]]) && opaque(vertices[indices[count + 1]]) &&
           opaque(vertices[indices[count + 2]])) {
      count += 3;
    }
    hiding = indices.first(count);
    if (!CoversMuchOf(view, vertices, hiding, kUnblendedShare)) hiding = indices.first(0);
  }
  const auto add = [&](bool blending, std::span<const int> part) {
    if (part.empty()) return;
    batch.SetBlending(blending);
    // Both parts add the full vertex list, so each offsets the indices by its own start.
    const int first = batch.NextVertex();
    for (const Vertex& vertex : vertices) {
      // With no texture to sample, the slot's colour has to be multiplied in here.
      const Color32 color = untextured ? ToColor32(ToColor(vertex.color) * ToColor(*slot.solidColor)) : vertex.color;
      // Clamping keeps the coordinates inside the slot, as beyond it lie other parts of the atlas.
      // In a slot from 0.25 to 0.5, a `u` of 0.5 lands on 0.375.
      batch.AddVertex(ToWindow(vertex.position), Premultiplied(color),
                      slot.uv.min + slot.uv.Size() * glm::clamp(vertex.uv, 0.0f, 1.0f));
    }
    for (const int index : part) batch.AddIndex(first + index);
  };
  add(false, hiding);
  // Drawn second, to keep the triangles in their given order.
  add(true, indices.subspan(hiding.size()));
}

void Painter::PushClip(const Rect& area) {
  const Rect outer = View();
  // Both corners are pulled into the outer area, so an inner clip cannot widen it. One wholly
  // outside shrinks to nothing: 12 to 15 within 0 to 10 becomes 10 to 10.
  clips.push_back({outer.ClosestPoint(area.min), outer.ClosestPoint(area.max)});
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips.empty()) clips.pop_back();
  // Brings back the clip beneath, or lifts clipping when none is left.
  ApplyClip();
}

void Painter::PopAllClips() {
  clips.clear();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips.empty()) return batch.SetClip({});
  const Vec2 a = glm::round(ToWindow(clips.back().min));
  const Vec2 b = glm::round(ToWindow(clips.back().max));
  // The y values swap because window rows count downwards: the upper edge in the world has the
  // smaller row.
  batch.SetClip(PixelRect{{a.x, b.y}, {b.x, a.y}});
}

}  // namespace kerflop
