#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Scatters the theme's element over a jittered grid behind the map, once, when the scene starts.
class ElementGenerator : public Component {
 private:
  void onStart() override;

  void AddElement(Vec2 position);
};

}  // namespace kerflop
