#include "platform/ui/text_mesh.h"

#include <array>

#include "platform/render/painter.h"

namespace kerflop {
namespace {

/// Larger lettering is magnified, so that no single text can fill the atlas.
constexpr float kLargestPixelSize = 256;

int WholePixels(float size) { return static_cast<int>(std::clamp(std::round(size), 1.0f, kLargestPixelSize)); }

}  // namespace

void TextMesh::Update(const TextLayout& layout, float pixelsPerUnit, float outline) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  const float newScale = std::min(pixelsPerUnit, kLargestPixelSize / layout.FontSize());
  const int newOutline = outline > 0 ? WholePixels(outline * newScale) : 0;
  const auto isOnCurrentPage = [&] { return page.Get() == atlas.Page().get(); };
  if (isOnCurrentPage() && newScale == scale && newOutline == outlinePixels) return;

  scale = newScale;
  outlinePixels = newOutline;
  Build(layout);
  if (!isOnCurrentPage()) Build(layout);  // The page was turned halfway through.
  atlas.Apply();
}

void TextMesh::Build(const TextLayout& layout) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  page = atlas.Page().get();
  faces.clear();
  outlines.clear();
  const int pixelSize = WholePixels(layout.FontSize() * scale);
  for (const TextLayout::Letter& letter : layout.Letters()) {
    const Vec2 pen = glm::round(letter.pen * scale);
    const auto placed = [&](int outline) {
      const auto [quad, uv] = atlas.Find({&layout.GetFont(), letter.code, pixelSize, outline});
      return GlyphAtlas::Glyph{{pen + quad.min, pen + quad.max}, uv};
    };
    faces.push_back(placed(0));
    if (outlinePixels > 0) outlines.push_back(placed(outlinePixels));
  }
}

void TextMesh::DrawSilhouette(const Easel& easel, Vec2 offset, Color color) const {
  // An outline's stroke covers all of the shadow that the letters do not hide.
  Draw(easel, outlines.empty() ? faces : outlines, offset, color);
}

void TextMesh::Draw(const Easel& easel, const Glyphs& glyphs, Vec2 offset, Color color) const {
  Transform transform = easel.transform;
  transform.position = transform.PointToWorld(offset);
  transform.scale /= scale;
  // Glyph pixels that fall squarely on screen pixels stay crisp.
  if (transform.scale == Vec2(1) && easel.painter.PixelsPerUnit() == 1) {
    transform.position = glm::round(transform.position);
  }

  const Color32 ink = ToColor32(color);
  for (const GlyphAtlas::Glyph& glyph : glyphs) {
    const auto corner = [&](float x, float y) {
      return Vertex{transform.PointToWorld(glyph.quad.min + glyph.quad.Size() * Vec2(x, y)), ink,
                    glyph.uv.min + glyph.uv.Size() * Vec2(x, y)};
    };
    easel.painter.DrawTriangles(*page, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                                std::array{0, 1, 2, 0, 2, 3});
  }
}

}  // namespace kerflop
