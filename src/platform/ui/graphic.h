#pragma once

#include "platform/core/color.h"
#include "platform/scene/node.h"

namespace kerflop {

class Painter;

/// Where and how a canvas has a graphic drawn.
struct Easel {
  Painter& painter;
  Transform transform;
  Rect area;  ///< In the space of `transform`.
  Color tint;
  float restingScale;  ///< Screen pixels for one unit of `area` while no node is scaled.

  /// Screen pixels for one unit of `area` just now.
  float PixelScale() const;

  /// A part of `area` in plain colour, tinted.
  void Fill(const Rect& part, Color color) const;
};

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
 public:
  Color color;

  /// Whether presses on its rectangle stop here, however transparent it is.
  bool blocksPointer = true;

  virtual void Draw(const Easel& easel) = 0;

  void Describe(Fields& fields) override;
};

}  // namespace kerflop
