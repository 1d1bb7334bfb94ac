/*
 * Packs rasterised glyphs into square pages as white pixels whose alpha is the coverage. A lookup
 * answers from the map or rasterises and adds, filling shelves upwards until a new page is needed.
 * `Apply` belongs after the lookups and before drawing, and does nothing when no pixel was added.
 */
#include "platform/ui/glyph_atlas.h"

#include "platform/core/launch.h"

namespace kerflop {
namespace {

/// Clear pixels round each glyph, for smooth sampling to fade into.
constexpr int kRim = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return Launch::State<GlyphAtlas>(); }

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key) {
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  // Adding comes before storing, because a page turn empties the map and would drop this entry
  // too.
  const Glyph glyph = Add(key.font->Rasterize(key.letter, key.pixelSize, key.outline));
  glyphs.emplace(key, glyph);
  return glyph;
}

void GlyphAtlas::Apply() {
  if (std::exchange(changed, false)) page->Apply();
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  const int width = bitmap.width + 2 * kRim;
  const int height = bitmap.height + 2 * kRim;
  if (shelfUsed + width > kPageSize) {
    shelfBottom = shelfTop;
    shelfUsed = 0;
  }
  if (shelfBottom + height > kPageSize) TurnPage();

  // The loop starts at -1 to write the rim as well, so it is clear whatever the page held.
  for (int y = -kRim; y < bitmap.height + kRim; ++y) {
    for (int x = -kRim; x < bitmap.width + kRim; ++x) {
      const bool inked = x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height;
      const std::uint8_t alpha = inked ? bitmap.coverage[y * bitmap.width + x] : 0;
      page->SetPixel(shelfUsed + kRim + x, shelfBottom + kRim + y, {255, 255, 255, alpha});
    }
  }
  const Vec2 size(width, height);
  const Vec2 fromPen(bitmap.left - kRim, bitmap.bottom - kRim);
  const Vec2 onPage(shelfUsed, shelfBottom);
  shelfUsed += width;
  shelfTop = std::max(shelfTop, shelfBottom + height);
  changed = true;
  return {{fromPen, fromPen + size}, {onPage / Vec2(kPageSize), (onPage + size) / Vec2(kPageSize)}};
}

// The stored glyphs go too, as their `uv` points into the old page.
void GlyphAtlas::TurnPage() {
  previousPage = std::exchange(page, std::make_shared<Texture>(kPageSize, kPageSize));
  glyphs.clear();
  shelfBottom = shelfTop = shelfUsed = 0;
}

}  // namespace kerflop
