/*
 * Takes one tween through its delay, its plays and its end. The setup methods only store settings
 * and return the tween, so they chain. Advance does the work: it adds time, calls Begin once the
 * delay is over, and has ProgressAt turn elapsed time into what the motion applies.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <limits>

namespace kerflop {
namespace {

/// Frame times never add up exactly; without this slack a tween would often end a frame late.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// hasTarget tells a tween made without a target, which may play on, from one whose target has
// died, which may not.
Tween::Tween(const Object* target, std::unique_ptr<Motion> motion, Pace pace)
    : target(target), hasTarget(target != nullptr), motion(std::move(motion)), pace(pace) {}

Tween& Tween::Eased(Curve curve) {
  ease = std::move(curve);
  return *this;
}

// Time past the end of the delay is not lost: with 0.05 seconds left, a step of 0.2 starts the
// first play at 0.15.
Tween& Tween::After(float seconds) {
  elapsed = -std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::Looped(Loop kind, int plays) {
  loop = kind;
  playCount = plays == kForever ? kForever : std::max(plays, 1);
  return *this;
}

Tween& Tween::On(Beat value) {
  beat = value;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) { return OnUpdate(DefaultOwner(), std::move(callback)); }

Tween& Tween::OnUpdate(const Object& owner, std::function<void()> callback) {
  updated.Connect(owner, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) { return OnComplete(DefaultOwner(), std::move(callback)); }

Tween& Tween::OnComplete(const Object& owner, std::function<void()> callback) {
  completed.Connect(owner, std::move(callback));
  return *this;
}

void Tween::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed < 0) return;
  if (!begun) Begin();

  const bool endless = playCount == kForever;
  const bool finished = !endless && elapsed + kTimeSlack >= duration * playCount;
  // A finished tween gets the exact play count, so the last change lands on the end however far
  // the frame overshot.
  if (motion) motion->Apply(ProgressAt(finished ? playCount : duration > 0 ? elapsed / duration : 1));
  updated.Emit();

  // An update callback may have killed the tween or its target, and then completion is not
  // announced.
  if (!finished || !IsPlaying()) return;
  ended = true;
  completed.Emit();
}

void Tween::Begin() {
  begun = true;
  const float distance = motion ? motion->Begin() : 0;
  if (!pace.isSpeed) {
    duration = pace.amount;
  } else if (distance > 0) {
    // Covering 10 units at speed 4 takes 2.5 seconds. At no speed the tween never finishes, and
    // with no distance the duration stays 0, so it finishes at once.
    duration = pace.amount > 0 ? distance / pace.amount : std::numeric_limits<double>::infinity();
  }
}

float Tween::ProgressAt(double plays) const {
  // A whole number of plays is the end of the last one, not the start of the next.
  const double earlierPlays = std::max(std::ceil(plays) - 1, 0.0);
  // At 2.25 plays, 2 are over and t is 0.25; at exactly 2, 1 is over and t is 1. A yoyo of 2 plays
  // thus ends backward at 0, its start.
  const auto t = static_cast<float>(plays - earlierPlays);
  const bool backward = loop == Loop::Yoyo && std::fmod(earlierPlays, 2) == 1;
  const float progress = ease.At(backward ? 1 - t : t);
  return loop == Loop::Incremental ? static_cast<float>(earlierPlays) + progress : progress;
}

}  // namespace kerflop
