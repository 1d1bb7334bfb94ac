#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kerflop {

/// Shows a sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  Asset<Sprite> sprite;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;

  /// In the node's units, instead of the sprite's own size. The sprite's border keeps its width and the rest stretches,
  /// or repeats if `tiled`.
  std::optional<Vec2> size;
  bool tiled = false;

  /// Just the node's position when there is no sprite.
  Rect Bounds() const override;

  bool HasAnythingToShow() const override { return sprite && color.a > 0; }
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  Rect Area() const;
  Transform FlippedPose() const;
};

}  // namespace kerflop
