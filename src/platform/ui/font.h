#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kerflop {

/// The ink of one glyph.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Of the bottom left pixel, from the pen.
  int bottom = 0;
  std::vector<std::uint8_t> coverage;  ///< Row by row from the bottom.
};

/// One weight of the game's typeface. Measures are in ems, and the same at every size.
class Font {
 public:
  enum class Weight { Regular, Bold };

  /// Opened at its first use. Null when the typeface is not installed, which is reported once.
  static Font* Get(Weight weight);

  /// Throws when the file is no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  float CapHeight() const { return capHeight; }
  float LineHeight() const { return lineHeight; }
  float Advance(char32_t letter);
  float Kerning(char32_t previous, char32_t letter);

  /// With an `outline` above 0, only a stroke that reaches so many pixels to both sides of the glyph's edge.
  GlyphBitmap Rasterize(char32_t letter, int pixelSize, int outline);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces;
  std::unordered_map<char32_t, float> advances;
  float capHeight = 0;
  float lineHeight = 0;
};

}  // namespace kerflop
