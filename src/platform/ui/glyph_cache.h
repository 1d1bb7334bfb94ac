#pragma once

#include <compare>
#include <map>
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace kerflop {

/// The picture of one letter at one size.
struct Glyph {
  std::shared_ptr<const Texture> texture;  ///< Null for a letter without ink.
  Rect quad;                               ///< In pixels from the pen.
};

/// Rasterises each glyph once. The painter packs them in with all other pictures, so text never breaks a batch.
class GlyphCache {
 public:
  struct Key {
    Font* font;
    char32_t letter;
    int pixelSize;
    int outline;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted order
    auto operator<=>(const Key&) const = default;
  };

  static Glyph Find(const Key& key);

 private:
  std::map<Key, Glyph> glyphs;
  std::size_t pixelCount = 0;
};

}  // namespace kerflop
