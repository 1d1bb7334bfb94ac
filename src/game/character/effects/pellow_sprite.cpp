/*
 * Paints discs into textures, pixel by pixel. The public brushes differ in the core colour they
 * put into a Brush; both then turn the world position into a texture pixel and share one painting
 * loop. That loop writes straight into the texture it is given, so whatever else draws with that
 * texture changes too, unless it was copied first.
 */
#include "game/character/effects/pellow_sprite.h"

#include "platform/core/random.h"

namespace kerflop {
namespace {

// The solid core shrinks to nothing at this hardness, and below it the whole disc is rim.
constexpr float kHardnessWithoutCore = 0.4f;
constexpr float kStrongestSoftEdge = 0.15f;

/// Halves go to the even neighbour.
int Round(float value) {
  // Converting a float that does not fit into an int is undefined, so far-off positions are
  // clamped first.
  constexpr float kFarOutside = 1e6f;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kFarOutside, kFarOutside)));
}

Color32 RimColor(Color32 old, float towardsEdge, const PellowSprite::Brush& brush) {
  // At full hardness there is no blending: about half of the rim pixels take the core colour, the
  // others keep theirs, and the rim colour goes unused.
  if (brush.hardness >= 1) return Random::Range(0, 100) < 50 ? brush.core : old;
  // The strength falls from the hardness at the centre to a random value of at most 0.15 at the
  // edge. With hardness 0.5, a pixel halfway out gets between 0.25 and 0.325.
  const float strength = Lerp(brush.hardness, Random::Range(0.0f, kStrongestSoftEdge), towardsEdge);
  return ToColor32(Lerp(ToColor(old), ToColor(brush.rim), Clamp01(strength)));
}

}  // namespace

void PellowSprite::ApplyBrushToSpriteAtWorldPos(const Asset<Sprite>& spriteOrigin, const Node& textureTransform,
                                                Vec2 worldPos, Color32 colorEffect, int radiusEffect, float hardness) {
  Paint(spriteOrigin, textureTransform, worldPos, {Color32(), colorEffect, radiusEffect, hardness});
}

void PellowSprite::ChangerColorSprite(const Asset<Sprite>& spriteOrigin, const Node& textureTransform, Vec2 worldPos,
                                      Color32 colorEffect, int radiusEffect, float hardness) {
  Paint(spriteOrigin, textureTransform, worldPos, {colorEffect, colorEffect, radiusEffect, hardness});
}

// One local unit spans the whole texture, whatever its size. That pulls a hit on a thin limb's edge in towards its
// middle.
glm::ivec2 PellowSprite::CenterPixel(const Sprite& sprite, const Node& node, Vec2 worldPos) {
  const Texture& texture = *sprite.GetTexture();
  const Vec2 pivot(Round(sprite.PivotInPixels().x), Round(sprite.PivotInPixels().y));
  // For a 64 by 32 texture with its pivot at (32, 16), the local point (0.25, 0.25) gives the
  // pixel (48, 24).
  const Vec2 pixel = pivot + node.World().PointToLocal(worldPos) * Vec2(texture.Width(), texture.Height());
  return {Round(pixel.x), Round(pixel.y)};
}

void PellowSprite::Paint(const Asset<Sprite>& sprite, const Node& node, Vec2 worldPos, const Brush& brush) {
  if (sprite) Paint(*sprite->GetTexture(), CenterPixel(*sprite, node, worldPos), brush);
}

bool PellowSprite::IsWorldPosOnSprite(const Asset<Sprite>& sprite, const Node& textureTransform, Vec2 worldPos) {
  // Uses the same pixel as the brushes do, so the answer agrees with where they would paint.
  return sprite && IsPixelInTexture(*sprite->GetTexture(), CenterPixel(*sprite, textureTransform, worldPos));
}

Asset<Texture> PellowSprite::CopyTexture(const Texture& source) {
  return CopyTexture(source, {{0, 0}, {source.Width(), source.Height()}});
}

Asset<Texture> PellowSprite::CopyTexture(const Texture& source, const PixelRect& area) {
  // An area with its corners the wrong way round counts as empty instead of giving a negative
  // size.
  const glm::ivec2 size = glm::max(area.Size(), glm::ivec2(0));
  auto copy = std::make_shared<Texture>(size.x, size.y, Texture::Filter::Point);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) copy->SetPixel(x, y, source.GetPixel(area.min.x + x, area.min.y + y));
  }
  copy->Apply();
  return copy;
}

void PellowSprite::Paint(Texture& texture, glm::ivec2 center, const Brush& brush) {
  const auto radius = static_cast<float>(brush.radius);
  // With radius 10, a hardness of 1 gives a core of 6 pixels, and a hardness of 0.4 gives none.
  const auto coreRadius = static_cast<float>(Round((brush.hardness - kHardnessWithoutCore) * radius));
  for (int dx = -brush.radius; dx <= brush.radius; ++dx) {
    for (int dy = -brush.radius; dy <= brush.radius; ++dy) {
      const float distance = Length(Vec2(dx, dy));
      const Color32 old = texture.GetPixel(center.x + dx, center.y + dy);
      // The loops cover a square, and the distance test cuts the disc out of it.
      if (distance > radius || old.a < brush.leastAlpha) continue;
      // The lower bound of 1 keeps a radius of 0 from dividing zero by zero. Its single pixel is
      // then painted as rim.
      const Color32 painted =
          distance < coreRadius ? brush.core : RimColor(old, distance / std::max(radius, 1.0f), brush);
      texture.SetPixel(center.x + dx, center.y + dy, painted);
    }
  }
  texture.Apply();
}

}  // namespace kerflop
