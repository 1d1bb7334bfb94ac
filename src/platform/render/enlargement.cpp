#include "platform/render/enlargement.h"

#include <glm/vec4.hpp>

#include <array>
#include <cmath>

namespace kerflop {
namespace {

constexpr int kTaps = 2 * kEnlargementReach;

Color32 PixelAt(const Bitmap& bitmap, int x, int y) {
  return Premultiplied(bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)));
}

/// Cubic convolution weights for a point `t` of the way from the second of four pixels to the third.
std::array<float, kTaps> CubicWeights(float t) {
  constexpr float kSharpness = 0.75f;
  const float u = 1 - t;
  const auto inner = [](float d) { return ((2 - kSharpness) * d - (3 - kSharpness)) * d * d + 1; };
  return {-kSharpness * t * u * u, inner(t), inner(u), -kSharpness * u * t * t};
}

}  // namespace

Color32 EnlargedTexel(const Bitmap& bitmap, int factor, int x, int y) {
  if (factor == 1) return PixelAt(bitmap, x, y);

  const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(factor) - 0.5f;
  const glm::ivec2 corner = glm::ivec2(glm::floor(point)) - 1;
  const auto across = CubicWeights(glm::fract(point.x));
  const auto up = CubicWeights(glm::fract(point.y));

  glm::vec4 sum(0);
  glm::vec4 least(255);
  glm::vec4 greatest(0);
  for (int row = 0; row < kTaps; ++row) {
    for (int column = 0; column < kTaps; ++column) {
      const Color32 pixel = PixelAt(bitmap, corner.x + column, corner.y + row);
      const glm::vec4 value(pixel.r, pixel.g, pixel.b, pixel.a);
      sum += value * (across[column] * up[row]);
      if (row == 0 || column == 0 || row == kTaps - 1 || column == kTaps - 1) continue;
      least = glm::min(least, value);
      greatest = glm::max(greatest, value);
    }
  }

  // Held within the four nearest pixels, the curve's overshoot cannot show as a halo.
  const glm::vec4 held = glm::clamp(sum, least, greatest);
  const auto channel = [&](float value) { return static_cast<std::uint8_t>(std::lround(std::min(value, held.a))); };
  return {channel(held.r), channel(held.g), channel(held.b), channel(held.a)};
}

}  // namespace kerflop
