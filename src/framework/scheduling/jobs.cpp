/*
 * Turns an action and its timing into a coroutine on the host component. The `Jobs` functions
 * check the arguments and start the routine; the routine waits and then calls
 * `ScheduledAction::Run`, which tests the owner and catches exceptions. Its result decides whether
 * a repeating job goes on. The routines take their parameters by value, since they must still hold
 * them after the caller has returned.
 */
#include "framework/scheduling/jobs.h"

#include <cmath>

#include "framework/core/contemplator.h"
#include "platform/core/faults.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr std::string_view kOneOffFailed = "Lumenkit couldn't conduct a scheduled action due to the exception: ";
constexpr std::string_view kRepeatFailed = "Lumenkit stopped a Coroutine because of this Exception: ";

Wait SecondsOf(float seconds, bool useUnscaledTime) {
  return useUnscaledTime ? RealSeconds(seconds) : Seconds(seconds);
}

Routine WaitAndDo(ScheduledAction action, float waitTime, bool useUnscaledTime) {
  // With zero or a negative time nothing suspends here, so the action runs in the routine's first
  // step.
  if (waitTime > 0) co_await SecondsOf(waitTime, useUnscaledTime);
  action.Run(kOneOffFailed);
}

Routine WaitFramesAndDo(ScheduledAction action, int waitFrames) {
  if (waitFrames > 0) co_await Frames(waitFrames);
  action.Run(kOneOffFailed);
}

Routine WaitToEndOfFrameAndDo(ScheduledAction action) {
  co_await EndOfFrame();
  action.Run(kOneOffFailed);
}

// Each wait begins afresh, so any overshoot is dropped and there is at most one run a frame.
Routine RunEvery(Wait interval, ScheduledAction action, bool runNow) {
  // With an interval of 3 frames, `runNow` gives runs at frames 0, 3 and 6 from the start; without
  // it the first is at 3.
  if (!runNow) co_await interval;
  while (action.Run(kRepeatFailed)) co_await interval;
}

Routine RunEveryNFrames(ScheduledAction action, int frameInterval, bool runNow) {
  return RunEvery(Frames(frameInterval), std::move(action), runNow);
}

Routine RunEveryNSeconds(ScheduledAction action, float secondsInterval, bool runNow, bool useUnscaledTime) {
  return RunEvery(SecondsOf(secondsInterval, useUnscaledTime), std::move(action), runNow);
}

}  // namespace

bool ScheduledAction::Run(std::string_view complaint) const {
  // Tested at each run and not while waiting, so an orphaned job ends, without a log entry, when
  // its next run is due.
  if (IsOrphaned()) return false;
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    // Null when the job names no owner, or when the action destroyed its owner before throwing;
    // the log then says "none".
    const Object* culprit = owner ? owner->Get() : nullptr;
    Contemplator::W(fmt::format("{}{}. Stack trace: {}", complaint, error.what(), culprit ? culprit->Path() : "none"));
    Faults::Report(culprit, error);
    // Ends a repeating job at its first exception, so a broken action isn't run and logged again
    // at each interval.
    return false;
  }
}

RoutineHandle Jobs::Schedule(Component& host, ScheduledAction action, float waitTime, bool useUnscaledTime) {
  // NaN fails the `waitTime > 0` test in `WaitAndDo`, so without this check the action would run
  // at once.
  if (std::isnan(waitTime)) {
    Contemplator::E("Unexpected behavior: waitTime is NaN. Aborting WaitAndDo.");
    return {};
  }
  return host.StartRoutine(WaitAndDo(std::move(action), waitTime, useUnscaledTime));
}

RoutineHandle Jobs::ScheduleFrames(Component& host, ScheduledAction action, int waitFrames) {
  return host.StartRoutine(WaitFramesAndDo(std::move(action), waitFrames));
}

RoutineHandle Jobs::ScheduleEndOfFrame(Component& host, ScheduledAction action) {
  return host.StartRoutine(WaitToEndOfFrameAndDo(std::move(action)));
}

RoutineHandle Jobs::RepeatByFrames(Component& host, ScheduledAction action, int frameInterval, bool runNow) {
  // `RunEvery` looks only at the action's result, so a bad interval has to be stopped before the
  // routine starts.
  if (frameInterval <= 0) {
    Contemplator::W("Parameter error. frameInterval is less than or equal to 0. Aborting RunEveryNFrames.");
    return {};
  }
  return host.StartRoutine(RunEveryNFrames(std::move(action), frameInterval, runNow));
}

RoutineHandle Jobs::RepeatBySeconds(Component& host, ScheduledAction action, float secondsInterval, bool runNow,
                                    bool useUnscaledTime) {
  // Needs its own test, since `NaN <= 0` is false and the check below would let it through.
  if (std::isnan(secondsInterval)) {
    Contemplator::E("Unexpected behavior: secondInterval is NaN. Aborting RunEveryNSeconds.");
    return {};
  }
  if (secondsInterval <= 0) {
    Contemplator::W("Parameter error: secondInterval is less than or equal to zero. Aborting RunEveryNSeconds.");
    return {};
  }
  return host.StartRoutine(RunEveryNSeconds(std::move(action), secondsInterval, runNow, useUnscaledTime));
}

}  // namespace kerflop::inline Lumenkit
