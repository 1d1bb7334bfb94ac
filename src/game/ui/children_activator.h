#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Switches on the children of a container that were authored inactive.
class ChildrenActivator : public Component {
  void onStart() override {
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(true);
  }
};

}  // namespace kerflop
