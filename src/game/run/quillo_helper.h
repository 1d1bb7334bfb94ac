#pragma once

#include <span>

#include "platform/render/sprite.h"
#include "platform/scene/sole_instance.h"

namespace kerflop {

/// Remembers which map is being played, and holds a few helpers for sprites and the pointer.
class QuilloHelper : public SoleInstance<QuilloHelper> {
 public:
  /// The kinds of prop that the older prop tab counts.
  enum class propType { fist, tnt, bow, tripletnt, saw, fire, ak47m, pistolGun, Cannon };
  friend constexpr auto EnumNames(propType) {
    return std::array{"fist", "tnt", "bow", "tripletnt", "saw", "fire", "ak47m", "pistolGun", "Cannon"};
  }

  /// The catalogue index of the map chosen on the map screen. Kits are unlocked by it.
  static int& mapPlaying();

  // Copies with pixels of their own, to be painted on.
  static Asset<Texture> ConvertSpriteToTexture(const Sprite& sprite);
  static Asset<Sprite> CloneSprite(const Sprite& sprite);

  /// True for the mouse, or for a lone finger, that is not over the UI.
  static bool isClickOutUI();

  /// True for a first finger that is over the UI.
  static bool isClickOverUI();

  static Vec2 GetCenterPosition(std::span<const Vec2> positions);

 private:
  void onCreate() override;
};

}  // namespace kerflop
