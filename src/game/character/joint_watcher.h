#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A base for components that pass the engine's `onJointBreak` hook on as an event of the same name.
class JointWatcher : public Component {
  virtual void JointBroke(Joint& joint) = 0;

  void onJointBreak(Joint& joint) final { JointBroke(joint); }
};

}  // namespace kerflop
