#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Turns for ever, at a speed that is drawn once.
class RotatingObstacle : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  float minSpeed = 360;  ///< Degrees a second.
  float maxSpeed = 720;
  bool reversed = false;  ///< Clockwise.
};

}  // namespace kerflop
