#pragma once

#include "platform/render/effects/line_renderer.h"

namespace kerflop {

/// Bends its node's line into a travelling wave along the node's x axis.
class Sinewave : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 xLimits{0, 1};  ///< Where the wave starts and ends.

 private:
  void onStart() override { myLineRenderer = Get<LineRenderer>(); }

  // Late, so that a beam that has just been switched on or cut short is drawn as it now is.
  void onLateFrame() override { Draw(); }

  void Draw();

  Ref<LineRenderer> myLineRenderer;
  int points = 2;
  float amplitude = 1;
  float frequency = 1;
  float movementSpeed = 1;
  float radians = 0;  ///< Read from templates; the wave does not use it.
};

}  // namespace kerflop
