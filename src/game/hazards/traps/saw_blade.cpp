/*
 * Chains two tweens: the first brings the saw to upPos, and its completion starts the endless run
 * between there and downPos.
 */
#include "game/hazards/traps/saw_blade.h"

#include "framework/core/transform_utility.h"
#include "platform/tween/tweens.h"

namespace kerflop {

void SawBlade::onCreate() {
  saw = FindChild(*this, "saw");
  upPos = FindChild(*this, "upPos");
  downPos = FindChild(*this, "downPos");
  // Half of moveTime, as this leg is half the rail.
  Tweens::Move(*saw, upPos->Position(), moveTime / 2).Eased(Ease::Linear).OnComplete(*this, [this] {
    Tweens::Move(*saw, downPos->Position(), moveTime).Eased(Ease::Linear).Looped(Loop::Yoyo);
  });
}

}  // namespace kerflop
