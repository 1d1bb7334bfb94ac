#pragma once

#include "framework/scheduling/scheduler.h"

namespace kerflop::inline Lumenkit {

/// The scheduler whose jobs end with the scene.
class LWatcher : public Scheduler<LWatcher> {
 public:
  static RoutineHandle StartLocalRoutine(Routine routine) { return CheckInstance().StartRoutine(std::move(routine)); }
  static void StopLocalRoutine(RoutineHandle handle) { handle.Stop(); }
  static void StopAllLocalRoutines() { CheckInstance().StopAllRoutines(); }

 private:
  void onCreate() override { ClaimInstance(); }
};

}  // namespace kerflop::inline Lumenkit
