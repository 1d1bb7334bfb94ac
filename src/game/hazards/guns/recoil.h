#pragma once

#include "platform/tween/tweens.h"

namespace kerflop {

/// How a part of a gun jumps along its own x at a shot, and settles again.
struct Recoil {
  float kick = 0;
  float kickSeconds = 0;
  float returnSeconds = 0;

  void Play(Node& part, float restX) const {
    Tweens::MoveLocalX(part, restX + kick, kickSeconds)
        .Eased(Ease::InSine)
        .OnComplete(
            [&part, restX, seconds = returnSeconds] { Tweens::MoveLocalX(part, restX, seconds).Eased(Ease::OutSine); });
  }
};

}  // namespace kerflop
