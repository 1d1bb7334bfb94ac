#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// The base of most hazards, and the one switch that lets them act: on from the push until the run ends or is reset.
class PropBase : public Component {
 public:
  static bool isActive();
  static void ActiveProp();
  static void StopProps();

  /// Destroys every pooled bullet and hit effect.
  static void ClearBulletAndEffectPool();
};

}  // namespace kerflop
