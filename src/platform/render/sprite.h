#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace kerflop {

class VectorArt;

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

  /// All that there is to a sprite besides its pixels.
  struct Layout {
    std::string name;
    Vec2 pixelSize{0};
    Vec2 pivotInPixels{0};
    float pixelsPerUnit = 100;
    Border border;
  };

  Sprite(Layout layout, Asset<Texture> texture);
  Sprite(Layout layout, std::shared_ptr<VectorArt> art);

  /// An SVG or PNG file; "Path#name" for one sprite of a sheet.
  static Asset<Sprite> Load(std::string_view path);

  /// Every sprite of a sheet; none when it is missing.
  static std::vector<Asset<Sprite>> LoadAll(std::string_view path);

  /// Over the whole of `texture`, with the pivot as a fraction of its size.
  static Asset<Sprite> Create(Asset<Texture> texture, Vec2 pivot, float pixelsPerUnit);

  const std::string& Name() const { return layout.name; }
  Vec2 PixelSize() const { return layout.pixelSize; }
  Vec2 PivotInPixels() const { return layout.pivotInPixels; }
  float PixelsPerUnit() const { return layout.pixelsPerUnit; }
  const Border& GetBorder() const { return layout.border; }

  /// In world units around the pivot.
  Rect Bounds() const;

  /// The pixels, and the part of them that is this sprite.
  const Asset<Texture>& GetTexture() const;
  Rect TextureRect() const;

  /// Its place in the atlas, fit to be seen at `magnification` screen pixels a pixel.
  AtlasSlot& SlotIn(Atlas& atlas, float magnification) const;

 private:
  Layout layout;
  std::shared_ptr<VectorArt> art;
  mutable Asset<Texture> texture;  ///< Of vector art, made when first asked for.
};

}  // namespace kerflop
