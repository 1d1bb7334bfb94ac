/*
 * Holds a plain pixel buffer, a half-open rectangle of whole pixels, and the conversion of one
 * colour to premultiplied alpha.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/color.h"

namespace kerflop {

/// Plain pixels, row by row from the bottom left. Not premultiplied.
struct Bitmap {
  Bitmap() = default;
  // Negative sizes become 0. `this->height` is the clamped member, not the argument; 4 by 3
  // allocates IndexOf(0, 3) = 12 pixels.
  Bitmap(int width, int height)
      : width(std::max(width, 0)), height(std::max(height, 0)), pixels(IndexOf(0, this->height)) {}

  Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

  // Must stay declared before `pixels`, whose initializer reads it through IndexOf.
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

/// A rectangle of whole pixels: `min` is inside it, `max` just outside.
struct PixelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  glm::ivec2 Size() const { return max - min; }
  int Area() const { return Size().x * Size().y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  PixelRect Union(const PixelRect& other) const {
    // An empty rectangle adds nothing; otherwise a default one would stretch the result to the
    // origin.
    if (IsEmpty()) return other;
    return other.IsEmpty() ? *this : PixelRect{glm::min(min, other.min), glm::max(max, other.max)};
  }

  bool operator==(const PixelRect&) const = default;
};

constexpr Color32 Premultiplied(Color32 c) {
  // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
  return {scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

}  // namespace kerflop
