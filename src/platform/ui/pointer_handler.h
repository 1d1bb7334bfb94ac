#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A component that takes presses on its node's graphic, or on one below it that has no nearer handler.
class PointerHandler : public Component {
 public:
  /// Inactive, disabled and doomed handlers hear nothing.
  bool IsListening() const { return IsRunning() && !IsDoomed(); }

 private:
  friend class PointerRouter;

  virtual void onPointerDown() {}
  /// The press is over, wherever and however it ended.
  virtual void onPointerUp() {}
  /// After `onPointerUp`, if the press ended on this node and dragged no list.
  virtual void onPointerClick() {}
};

}  // namespace kerflop
