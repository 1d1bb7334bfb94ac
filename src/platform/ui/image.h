#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace kerflop {

/// A sprite, or plain colour, over its rectangle. A sprite with a border is nine-sliced.
class Image final : public Graphic {
 public:
  enum class Fill {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
  };
  friend constexpr auto EnumNames(Fill) { return std::array{"horizontal", "vertical", "radial"}; }

  Asset<Sprite> sprite;

  /// Fits the sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;

  /// Canvas units for one pixel of a nine-sliced sprite's border.
  float borderScale = 1;

  /// How much of it shows, 0..1. A nine-sliced bar gets shorter and keeps both its ends; anything else is cut.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;

  void Draw(const Easel& easel) override;
  void Describe(Fields& fields) override;
};

}  // namespace kerflop
