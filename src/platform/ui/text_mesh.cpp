/*
 * Turns a laid-out text into textured quads at one glyph resolution and draws them. Update
 * rebuilds the quads only when the scale or the outline's width in pixels changes, so a new layout
 * has to be announced with Invalidate first. Draw divides the transform by that same scale, which
 * keeps the text's size on the canvas independent of the resolution of its glyphs.
 */
#include "platform/ui/text_mesh.h"

#include <array>

#include "platform/render/painter.h"

namespace kerflop {
namespace {

/// Larger lettering is magnified: its glyphs would take long to make and much room to keep.
constexpr float kLargestPixelSize = 256;

int WholePixels(float size) { return static_cast<int>(std::clamp(std::round(size), 1.0f, kLargestPixelSize)); }

}  // namespace

void TextMesh::Update(const TextLayout& layout, float pixelsPerUnit, float outline) {
  // Lettering of 40 units at 10 pixels per unit would need 400 pixels, so the scale stops at 256 /
  // 40 = 6.4.
  const float newScale = std::min(pixelsPerUnit, kLargestPixelSize / layout.FontSize());
  const int newOutline = outline > 0 ? WholePixels(outline * newScale) : 0;
  if (newScale == scale && newOutline == outlinePixels) return;
  scale = newScale;
  outlinePixels = newOutline;

  faces.clear();
  outlines.clear();
  const int pixelSize = WholePixels(layout.FontSize() * scale);
  for (const TextLayout::Letter& letter : layout.Letters()) {
    // Each pen is rounded from its exact position, not from the letter before, so the errors do
    // not add up.
    const Vec2 pen = glm::round(letter.pen * scale);
    const auto add = [&](Glyphs& glyphs, int stroke) {
      const auto [texture, quad] = GlyphCache::Find({&layout.GetFont(), letter.code, pixelSize, stroke});
      if (texture) glyphs.push_back({texture, {pen + quad.min, pen + quad.max}});
    };
    add(faces, 0);
    if (outlinePixels > 0) add(outlines, outlinePixels);
  }
}

void TextMesh::DrawSilhouette(const Easel& easel, Vec2 offset, Color color) const {
  Draw(easel, outlines, offset, color);
  // Without an outline the first list is empty, and the faces alone make the silhouette.
  Draw(easel, faces, offset, color);
}

void TextMesh::Draw(const Easel& easel, const Glyphs& glyphs, Vec2 offset, Color color) const {
  Transform transform = easel.transform;
  // The offset is in canvas units, so it is applied before the scale changes to glyph pixels.
  transform.position = transform.PointToWorld(offset);
  transform.scale /= scale;
  // Glyph pixels that fall squarely on screen pixels stay crisp.
  if (transform.scale == Vec2(1) && easel.painter.PixelsPerUnit() == 1) {
    transform.position = glm::round(transform.position);
  }

  const Color32 ink = ToColor32(color);
  for (const Glyph& glyph : glyphs) {
    const auto corner = [&](float x, float y) {
      return Vertex{transform.PointToWorld(glyph.quad.min + glyph.quad.Size() * Vec2(x, y)), ink, {x, y}};
    };
    easel.painter.DrawTriangles(*glyph.texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                                std::array{0, 1, 2, 0, 2, 3});
  }
}

}  // namespace kerflop
