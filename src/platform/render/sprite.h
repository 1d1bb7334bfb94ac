#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace kerflop {

/// A picture with a pivot and a size in the world.
class Sprite {
 public:
  /// The widths, in pixels, of the edges that keep their size when the sprite is nine-sliced.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  /// An SVG or PNG file; "Path#name" for one sprite of a sheet.
  static Asset<Sprite> Load(std::string_view path);

  /// Every sprite of a sheet; none when it is missing.
  static std::vector<Asset<Sprite>> LoadAll(std::string_view path);

  /// Over the whole of `texture`, with the pivot as a fraction of its size.
  static Asset<Sprite> Create(Asset<Texture> texture, Vec2 pivot, float pixelsPerUnit);

  const std::string& Name() const;
  Vec2 PixelSize() const;
  Vec2 PivotInPixels() const;
  float PixelsPerUnit() const;
  const Border& GetBorder() const;

  /// In world units around the pivot.
  Rect Bounds() const;

  /// The pixels, and the part of them that is this sprite.
  const Asset<Texture>& GetTexture() const;
  Rect TextureRect() const;
};

}  // namespace kerflop
