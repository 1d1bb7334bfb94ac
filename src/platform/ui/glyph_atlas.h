#pragma once

#include <compare>
#include <map>
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace kerflop {

/// The one texture that holds the glyphs of every text. When it is full, a fresh page takes its place.
class GlyphAtlas {
 public:
  struct Key {
    Font* font;
    char32_t letter;
    int pixelSize;
    int outline;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    Rect quad;  ///< In pixels from the pen.
    Rect uv;
  };

  static GlyphAtlas& Get();

  /// Rasterises the glyph if need be. That may turn the page, and the glyphs found before are not on the new one.
  Glyph Find(const Key& key);

  const std::shared_ptr<Texture>& Page() const { return page; }

  /// Makes the glyphs that were added drawable.
  void Apply();

 private:
  static constexpr int kPageSize = 2048;

  Glyph Add(const GlyphBitmap& bitmap);
  void TurnPage();

  std::shared_ptr<Texture> page = std::make_shared<Texture>(kPageSize, kPageSize);
  std::shared_ptr<Texture> previousPage;  ///< The frame being drawn may still need it.
  std::map<Key, Glyph> glyphs;
  bool changed = false;

  // Glyphs stand side by side on shelves, each as high as its tallest glyph.
  int shelfBottom = 0;
  int shelfTop = 0;
  int shelfUsed = 0;
};

}  // namespace kerflop
