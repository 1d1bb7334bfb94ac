#pragma once

#include <functional>
#include <memory>

#include "platform/core/curve.h"
#include "platform/core/signal.h"

namespace kerflop {

/// How long one play of a tween takes: plain seconds, or `AtSpeed(...)`.
struct Pace {
  constexpr Pace(float seconds) : amount(seconds) {}

  float amount;
  bool isSpeed = false;
};

/// Units (or degrees) a second.
constexpr Pace AtSpeed(float speed) {
  Pace pace(speed);
  pace.isSpeed = true;
  return pace;
}

enum class Loop {
  Restart,      ///< Every play jumps back to the start.
  Yoyo,         ///< Every other play runs backward.
  Incremental,  ///< Every play goes on from where the last one ended.
};

/// The change that a tween makes to its target.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Takes the start value, and tells how far it is to the end.
  virtual float Begin() = 0;

  /// 0 is the start and 1 the end; overshooting eases and incremental loops go beyond.
  virtual void Apply(float progress) = 0;
};

/// One change under way, as started by `Tweens`. Set it up in the expression that starts it; keep a `Ref` to reach it
/// later. It ends with its target, but goes on while that is merely inactive.
class Tween final : public Object {
 public:
  /// What winds it on.
  enum class Beat { GameTime, RealTime, PhysicsSteps };

  static constexpr int kForever = -1;

  /// Either of `target` and `motion` may be null.
  Tween(const Object* target, std::unique_ptr<Motion> motion, Pace pace);

  /// Out-quad unless told otherwise.
  Tween& Eased(Curve curve);

  /// Waits first. The start value is taken when the wait is over.
  Tween& After(float seconds);

  /// `plays` counts every leg: there and back is 2.
  Tween& Looped(Loop kind, int plays = kForever);

  Tween& InRealTime() { return On(Beat::RealTime); }
  Tween& On(Beat value);

  // Callbacks may start, kill and destroy anything. One that uses an object which can die before the target names that
  // object as its owner, and is then skipped once the owner is gone.

  /// After every change to the target, the last one too.
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnUpdate(const Object& owner, std::function<void()> callback);

  /// Not for a tween that was killed. By then it no longer counts as playing.
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnComplete(const Object& owner, std::function<void()> callback);

  /// Leaves the target as it is now.
  void Kill() { ended = true; }

  /// True from its making, through its delay, to its end.
  bool IsPlaying() const { return !ended && (!hasTarget || IsAlive(target)); }

 private:
  friend class TweenRunner;

  void Advance(float seconds);
  void Begin();
  float ProgressAt(double plays) const;
  const Object& DefaultOwner() const { return target ? *target : *this; }

  Ref<const Object> target;
  bool hasTarget;
  std::unique_ptr<Motion> motion;
  Pace pace;
  Curve ease = Ease::OutQuad;
  Beat beat = Beat::GameTime;
  Loop loop = Loop::Restart;
  int playCount = 1;
  Signal<> updated;
  Signal<> completed;

  double elapsed = 0;  ///< Negative during the delay.
  double duration = 0;
  bool begun = false;
  bool ended = false;
};

}  // namespace kerflop
