#include "platform/ui/glyph_cache.h"

#include "platform/core/launch.h"

namespace kerflop {
namespace {

/// Clear pixels round each glyph, for smooth sampling to fade into.
constexpr int kRim = 1;

/// Resizing the window passes through many sizes that are never wanted again.
constexpr std::size_t kMostPixels = 4'000'000;

/// Takes out of a stroke what its letter covers wholly, or that would show through as the letter fades.
void CutOut(const GlyphBitmap& letter, GlyphBitmap& stroke) {
  for (int y = 0; y < letter.height; ++y) {
    for (int x = 0; x < letter.width; ++x) {
      const int column = x + letter.left - stroke.left;
      const int row = y + letter.bottom - stroke.bottom;
      const bool inStroke = column >= 0 && column < stroke.width && row >= 0 && row < stroke.height;
      if (inStroke && letter.coverage[y * letter.width + x] == 255) stroke.coverage[row * stroke.width + column] = 0;
    }
  }
}

Glyph ToGlyph(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  const auto texture = std::make_shared<Texture>(bitmap.width + 2 * kRim, bitmap.height + 2 * kRim);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      texture->SetPixel(kRim + x, kRim + y, {255, 255, 255, bitmap.coverage[y * bitmap.width + x]});
    }
  }
  texture->Apply();
  const Vec2 corner(bitmap.left, bitmap.bottom);
  return {texture, Rect{corner, corner + Vec2(bitmap.width, bitmap.height)}.Expanded(kRim)};
}

}  // namespace

Glyph GlyphCache::Find(const Key& key) {
  auto& cache = Launch::State<GlyphCache>();
  if (const auto found = cache.glyphs.find(key); found != cache.glyphs.end()) return found->second;
  if (cache.pixelCount > kMostPixels) cache = {};  // Texts keep the glyphs that they show.

  GlyphBitmap bitmap = key.font->Rasterize(key.letter, key.pixelSize, key.outline);
  if (key.outline > 0) CutOut(key.font->Rasterize(key.letter, key.pixelSize, 0), bitmap);
  cache.pixelCount += bitmap.coverage.size();
  return cache.glyphs[key] = ToGlyph(bitmap);
}

}  // namespace kerflop
