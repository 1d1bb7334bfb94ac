/*
 * Paints into a private copy of a sprite's texture wherever the pointer is pressed. InitNewSprite
 * makes the copy and puts it on the renderer; onFrame converts the pointer to a world position,
 * and ApplyEffectToTexture converts that to texture pixels for the brush. Without an original
 * sprite there is no texture, and presses do nothing.
 */
#include "game/debug/backkk.h"

#include "game/character/effects/pellow_sprite.h"
#include "game/run/quillo_helper.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kPixelsPerUnit = 100;
// A tenth of 255 is 25.5, so 26 is the next whole value.
constexpr int kLeastAlpha = 26;  // The first above a tenth.

glm::ivec2 Rounded(Vec2 v) { return {std::lrint(v.x), std::lrint(v.y)}; }

}  // namespace

void Backkk::Describe(Fields& fields) { fields.Add("radius", radius); }

void Backkk::InitNewSprite() {
  SpriteRenderer& renderer = *Get<SpriteRenderer>();
  spriteOrigin = renderer.sprite;
  if (!spriteOrigin) return;
  textureSprite = QuilloHelper::ConvertSpriteToTexture(*spriteOrigin);
  texWidth = textureSprite->Width();
  texHeight = textureSprite->Height();
  // The pivot is passed as a fraction of the size: pixel 32 of a texture 128 wide becomes 0.25.
  mSprite = Sprite::Create(textureSprite, spriteOrigin->PivotInPixels() / Vec2(texWidth, texHeight), kPixelsPerUnit);
  pivotMatrixTexture = Rounded(mSprite->PivotInPixels());
  renderer.sprite = mSprite;
}

void Backkk::onFrame() {
  if (!Input::WasPressed()) return;
  ApplyEffectToTexture(Camera::Main()->ScreenToWorld(Input::PointerPosition()), Color32(), radius, 1);
}

void Backkk::ApplyEffectToTexture(Vec2 posTrigger, Color32 colorEffect, int radiusEffect, float hardness) {
  if (!textureSprite) return;
  // Local units become pixels counted from the pivot: with the pivot at (64, 64), the local point
  // (0.5, -0.25) lands on pixel (114, 39).
  const glm::ivec2 center = pivotMatrixTexture + Rounded(GetNode().World().PointToLocal(posTrigger) * kPixelsPerUnit);
  PellowSprite::Paint(*textureSprite, center, {Color32(), colorEffect, radiusEffect, hardness, kLeastAlpha});
}

}  // namespace kerflop
