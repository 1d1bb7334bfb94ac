/*
 * Holds colours as floats for arithmetic and as bytes for storage, with a conversion each way. The
 * float operators work channel by channel, alpha included, and do not clamp, so a sum may leave
 * 0..1 until `ToColor32` brings it back.
 */
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace kerflop {

/// Red, green, blue and alpha, each nominally 0..1. Not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as a texture stores it: eight bits a channel.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color32&) const = default;
};

constexpr Color32 ToColor32(const Color& c) {
  const auto channel = [](float value) {
    // Adding 0.5 before the cut to an integer rounds to the nearest: 0.5 becomes 127.5 + 0.5 =
    // 128. The test `value > 0` also turns NaN into 0, as converting NaN to an integer is
    // undefined.
    return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

constexpr Color ToColor(Color32 c) {
  const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace kerflop
