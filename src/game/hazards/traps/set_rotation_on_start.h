#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Stands its node upright, however the slot that holds it is turned.
class SetRotationOnStart : public Component {
  void onStart() override { GetNode().SetRotation(0); }
};

}  // namespace kerflop
