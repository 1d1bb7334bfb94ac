/*
 * Owns the tweens and winds them on: StepPhysics those tied to physics steps, StepFrame the
 * others. Killing or finishing a tween only marks it, and StepFrame erases it after stepping,
 * whichever beat it had.
 */
#include "platform/tween/tween_runner.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"

namespace kerflop {

TweenRunner& TweenRunner::Get() { return Launch::State<TweenRunner>(); }

Tween& TweenRunner::Start(const Object* target, std::unique_ptr<Motion> motion, Pace pace) {
  return *tweens.emplace_back(std::make_unique<Tween>(target, std::move(motion), pace));
}

void TweenRunner::Kill(const Object& target) {
  for (const auto& tween : tweens) {
    if (tween->target.Get() == &target) tween->Kill();
  }
}

bool TweenRunner::IsTweening(const Object& target) const {
  return std::ranges::any_of(tweens,
                             [&](const auto& tween) { return tween->target.Get() == &target && tween->IsPlaying(); });
}

void TweenRunner::StepFrame() {
  Step(false);
  // Must stay out of Step, whose index and count rely on nothing being removed while callbacks
  // run.
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

void TweenRunner::StepPhysics() { Step(true); }

void TweenRunner::Step(bool inPhysicsStep) {
  // Tweens that callbacks start wait for the next step, so a chain of them cannot run for ever within one.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): as said
    // Callbacks may add tweens and so move the pointers in the list, but not the tweens
    // themselves, so this reference holds.
    Tween& tween = *tweens[i];
    if ((tween.beat == Tween::Beat::PhysicsSteps) != inPhysicsStep || !tween.IsPlaying()) continue;
    const float seconds = tween.beat == Tween::Beat::RealTime ? Time::RealDelta() : Time::Delta();
    if (!Guarded(tween.target.Get(), [&] { tween.Advance(seconds); })) tween.Kill();
  }
}

}  // namespace kerflop
