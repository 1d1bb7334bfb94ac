/*
 * Draws a sprite on its node, whole, sliced or tiled. `Area` gives the rectangle around the pivot
 * in the node's space, and `FlippedPose` the transform that takes it to the world. `Bounds` and
 * `Draw` share both, so culling agrees with what is drawn.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"
#include "platform/scene/fields.h"

namespace kerflop {

Rect SpriteRenderer::Bounds() const { return FlippedPose().BoundsToWorld(Area()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  if (!size) {
    painter.DrawSprite(*sprite, FlippedPose(), Area(), color);
  } else if (tiled) {
    painter.DrawTiled(*sprite, FlippedPose(), Area(), 1 / sprite->PixelsPerUnit(), color);
  } else {
    painter.DrawSliced(*sprite, FlippedPose(), Area(), 1 / sprite->PixelsPerUnit(), color);
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("color", color);
  fields.Add("flipX", flipX);
  fields.Add("flipY", flipY);
  fields.Add("size", size);
  fields.Add("tiled", tiled);
}

Rect SpriteRenderer::Area() const {
  if (!sprite) return {};
  if (!size) return sprite->Bounds();
  // The pivot keeps its share of the new size: a central one with a size of (4, 2) puts the corner
  // at (-2, -1).
  const Vec2 corner = -sprite->PivotInPixels() / sprite->PixelSize() * *size;
  return {corner, corner + *size};
}

Transform SpriteRenderer::FlippedPose() const {
  Transform pose = GetNode().World();
  // A negative scale mirrors about the pivot, which stays in place.
  pose.scale *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return pose;
}

}  // namespace kerflop
