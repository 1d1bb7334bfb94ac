#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Tries the brush: each click punches a hole into a copy of its own sprite.
class Backkk : public Component {
 public:
  /// Shows a fresh copy of the renderer's sprite.
  void InitNewSprite();

  /// `posTrigger` is in the world, `radiusEffect` in pixels.
  void ApplyEffectToTexture(Vec2 posTrigger, Color32 colorEffect, int radiusEffect, float hardness);

  void Describe(Fields& fields) override;

 private:
  void onCreate() override { InitNewSprite(); }
  void onFrame() override;

  int radius = 0;
  Asset<Sprite> spriteOrigin;
  Asset<Texture> textureSprite;
  Asset<Sprite> mSprite;
  int texWidth = 0;
  int texHeight = 0;
  glm::ivec2 pivotMatrixTexture{0};
};

}  // namespace kerflop
