#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "platform/core/object.h"

namespace kerflop {

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait {
  enum class Kind { Frames, GameTime, RealTime, EndOfFrame };

  Kind kind = Kind::Frames;
  double amount = 0;
};

constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait Frames(int frames) { return {Wait::Kind::Frames, static_cast<double>(frames)}; }
constexpr Wait NextFrame() { return Frames(1); }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Timed behaviour written top to bottom, with `co_await Seconds(0.5f)` and the like between its steps. It does nothing
/// until it is handed to `Component::StartRoutine`.
///
/// Its arguments live in the routine, so take them by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class RoutineTask;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class RoutineTask;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

  /// True while the routine has steps to come.
  explicit operator bool() const;

  /// Ends it for good, also from inside itself (at its next wait). Harmless on one that has ended.
  void Stop();

 private:
  Ref<RoutineTask> task;
};

}  // namespace kerflop
