#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A pendulum that never runs down.
class SwingingObstacle : public Component {
  void onStart() override;

  static constexpr float a = 60;  ///< Degrees to either side.
};

}  // namespace kerflop
