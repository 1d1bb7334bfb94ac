#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/render/effects/gradient.h"
#include "platform/render/effects/space.h"
#include "platform/render/sprite.h"

namespace kerflop {

/// A number drawn afresh for each particle. In content: `2` or `[1, 3]`.
struct FloatRange {
  float min = 0;
  float max = 0;

  float Draw() const;
};

void ReadValue(const Value& value, FloatRange& field);

/// How the particles of an effect are born, move and look. Lengths and speeds grow with the scale of the effect's node.
struct ParticleStyle {
  // Birth
  FloatRange lifetime{1, 1};
  FloatRange speed;
  FloatRange size{0.3f, 0.3f};  ///< The sprite's width.
  FloatRange rotation;
  FloatRange spin;       ///< Degrees a second.
  float direction = 90;  ///< From the node's right axis.
  float spread = 360;    ///< The whole width of the fan around `direction`.
  float radius = 0;      ///< Born anywhere within this circle...
  Vec2 box;              ///< ...around any point of this box.

  // Motion
  Space space = Space::World;
  float gravity = 0;  ///< Downward in the world; negative rises.
  float drag = 0;     ///< Speed falls to about a third in 1 / `drag` seconds.

  // Look
  std::vector<Asset<Sprite>> sprites;  ///< Each particle takes one; a dot when there are none.
  std::vector<Color> colors;           ///< Each particle takes one; white when there are none.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;
  bool align = false;  ///< The sprite's right points along the velocity.
  float stretch = 0;   ///< Aligns it too, and lengthens it by this many seconds of travel.
  float flutter = 0;   ///< Flips a second, as of falling paper.
  float outline = 0;   ///< The width of one rim around all the particles together.
  Color outlineColor = ToColor({0x22, 0x27, 0x2e, 0xff});

  void Describe(Fields& fields);
};

}  // namespace kerflop
