#pragma once

#include "framework/core/ubehavior.h"

namespace kerflop {

/// The arrow that shows, before the push, where it will act. It points a frame later, when the pose has settled.
class PushIndicator : public UBehavior<PushIndicator> {
 public:
  /// At the left edge of a node's sprite.
  void PointTo(Ref<Node> t);
  void SetArrowTo(Vec2 pos);
  void DisableArrow();

 private:
  void PointNow(const Ref<Node>& target);
  void ShowAt(Vec3 position);
};

}  // namespace kerflop
