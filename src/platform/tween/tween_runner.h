#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace kerflop {

/// Owns the launch's tweens and winds them on in the order in which they were started, so of two on the same value the
/// later one shows. For the engine's use; the game talks to `Tweens`.
class TweenRunner {
 public:
  static TweenRunner& Get();

  Tween& Start(const Object* target, std::unique_ptr<Motion> motion, Pace pace);
  void Kill(const Object& target);
  bool IsTweening(const Object& target) const;

  void StepFrame();

  /// Just before the solver runs.
  void StepPhysics();

 private:
  void Step(bool inPhysicsStep);

  std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace kerflop
