#pragma once

#include "game/environment/prop_base.h"

namespace kerflop {

/// A saw that runs from one end of its rail to the other, starting in the middle.
class SawBlade : public PropBase {
  void onCreate() override;

  static constexpr float moveTime = 2;  ///< From end to end.

  Ref<Node> saw;
  Ref<Node> upPos;
  Ref<Node> downPos;
};

}  // namespace kerflop
