#pragma once

#include "game/character/joint_watcher.h"
#include "platform/core/signal.h"

namespace kerflop {

/// A piece that can break off a vehicle.
class VehiclePart : public JointWatcher {
 public:
  /// At the first of its joints to break.
  Signal<> onJointBreak;
  bool isBreaked = false;

 private:
  void onContact(const Contact& contact) override;
  void JointBroke(Joint& joint) override;
};

}  // namespace kerflop
