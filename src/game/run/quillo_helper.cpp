/*
 * Keeps the index of the map being played in launch-wide state, copies sprites into textures of
 * their own, and answers small questions about touches and points. The two click tests read the
 * same touch list: one wants a lone pointer off the UI, the other a first finger on it.
 */
#include "game/run/quillo_helper.h"

#include <numeric>

#include "game/character/effects/pellow_sprite.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/ui/pointer.h"

namespace kerflop {
namespace {

struct MapChoice {
  int index = 0;
};

}  // namespace

void QuilloHelper::onCreate() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

int& QuilloHelper::mapPlaying() { return Launch::State<MapChoice>().index; }

Asset<Texture> QuilloHelper::ConvertSpriteToTexture(const Sprite& sprite) {
  const glm::ivec2 corner(sprite.TextureRect().min);
  return PellowSprite::CopyTexture(*sprite.GetTexture(), {corner, corner + glm::ivec2(sprite.TextureRect().Size())});
}

Asset<Sprite> QuilloHelper::CloneSprite(const Sprite& sprite) {
  const Asset<Texture> texture = ConvertSpriteToTexture(sprite);
  // The pivot is divided by the size of the copy, not of the source texture: in a 200 by 100 copy,
  // a pivot at (100, 25) becomes (0.5, 0.25).
  return Sprite::Create(texture, sprite.PivotInPixels() / Vec2(texture->Width(), texture->Height()),
                        sprite.PixelsPerUnit());
}

bool QuilloHelper::isClickOutUI() {
  const auto touches = Input::Touches();
  // Without touches only the mouse can count, so a mobile device answers false here.
  if (touches.empty()) return !Device::IsMobile() && !Pointer::IsOverUi();
  return touches.size() == 1 && !isClickOverUI();
}

bool QuilloHelper::isClickOverUI() {
  const auto touches = Input::Touches();
  return !touches.empty() && Pointer::IsFingerOverUi(touches.front().fingerId);
}

Vec2 QuilloHelper::GetCenterPosition(std::span<const Vec2> positions) {
  // An empty span would otherwise divide by zero.
  if (positions.empty()) return {};
  return std::accumulate(positions.begin(), positions.end(), Vec2()) / static_cast<float>(positions.size());
}

}  // namespace kerflop
