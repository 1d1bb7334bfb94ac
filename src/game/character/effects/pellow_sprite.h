#pragma once

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Brushes that paint a ragged disc into a sprite's own pixels: a solid core and a frayed rim. The radius is in pixels;
/// a hardness of 1 speckles the rim, and less than that blends it.
class PellowSprite {
 public:
  /// Punches a hole. A soft rim is blended towards `colorEffect`.
  static void ApplyBrushToSpriteAtWorldPos(const Asset<Sprite>& spriteOrigin, const Node& textureTransform,
                                           Vec2 worldPos, Color32 colorEffect, int radiusEffect, float hardness);

  /// Leaves a stain.
  static void ChangerColorSprite(const Asset<Sprite>& spriteOrigin, const Node& textureTransform, Vec2 worldPos,
                                 Color32 colorEffect, int radiusEffect, float hardness);

  struct Brush {
    Color32 core;
    Color32 rim;
    int radius = 1;
    float hardness = 1;
    int leastAlpha = 0;  ///< Pixels more transparent than this are left alone.
  };

  /// One dab, around a pixel that may lie outside the texture.
  static void Paint(Texture& texture, glm::ivec2 center, const Brush& brush);

  static bool IsPixelInTexture(const Texture& texture, glm::ivec2 pixel) { return texture.Contains(pixel.x, pixel.y); }

  /// Whether a brush at `worldPos` would be centred on a pixel of the sprite's texture.
  static bool IsWorldPosOnSprite(const Asset<Sprite>& sprite, const Node& textureTransform, Vec2 worldPos);

  // Copies with pixels of their own, point-filtered, that a brush may paint without touching the original.
  static Asset<Texture> CopyTexture(const Texture& source);
  static Asset<Texture> CopyTexture(const Texture& source, const PixelRect& area);

 private:
  /// The pixel under `worldPos`, counted from the texture's bottom left.
  static glm::ivec2 CenterPixel(const Sprite& sprite, const Node& node, Vec2 worldPos);
  static void Paint(const Asset<Sprite>& sprite, const Node& node, Vec2 worldPos, const Brush& brush);
};

}  // namespace kerflop
