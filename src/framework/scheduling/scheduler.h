#pragma once

#include "framework/scheduling/jobs.h"
#include "platform/scene/sole_instance.h"

namespace kerflop::inline Lumenkit {

/// What the two schedulers share. Jobs are routines on one hidden component, the `Watcher`, which is made on demand.
/// A job's first step runs inside the call, so one with no delay has run when the call returns.
template <class Watcher>
class Scheduler : public SoleInstance<Watcher> {
 public:
  static RoutineHandle Schedule(ScheduledAction action, float waitTime, bool useUnscaledTime = false) {
    return Jobs::Schedule(Host(), std::move(action), waitTime, useUnscaledTime);
  }
  static RoutineHandle ScheduleFrames(ScheduledAction action, int waitFrames) {
    return Jobs::ScheduleFrames(Host(), std::move(action), waitFrames);
  }
  static RoutineHandle ScheduleNextFrame(ScheduledAction action) { return ScheduleFrames(std::move(action), 1); }
  static RoutineHandle ScheduleEndOfFrame(ScheduledAction action) {
    return Jobs::ScheduleEndOfFrame(Host(), std::move(action));
  }
  static RoutineHandle RunMeEveryNFrames(ScheduledAction action, int frameInterval, bool runNow = true) {
    return Jobs::RepeatByFrames(Host(), std::move(action), frameInterval, runNow);
  }
  static RoutineHandle RunMeEveryNSeconds(ScheduledAction action, float secondsInterval, bool runNow = true,
                                          bool useUnscaledTime = false) {
    return Jobs::RepeatBySeconds(Host(), std::move(action), secondsInterval, runNow, useUnscaledTime);
  }

 protected:
  /// The watcher, made if need be.
  static Watcher& CheckInstance() {
    if (const Ref<Watcher> watcher = SoleInstance<Watcher>::instance()) return *watcher;
    return Node::Create(TypeName(typeid(Watcher))).Add<Watcher>();
  }

 private:
  static Component& Host() { return CheckInstance(); }
};

}  // namespace kerflop::inline Lumenkit
