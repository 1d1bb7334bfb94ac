#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace kerflop::inline Lumenkit {

/// What a scheduled job does. A job often outlives whoever asked for it, so an action that captures an object names it:
/// `{*this, [this] { ... }}`. The job then ends quietly once that owner is gone.
class ScheduledAction {
 public:
  template <std::invocable Function>
  ScheduledAction(Function function) : function(std::move(function)) {}
  ScheduledAction(const Object& owner, std::function<void()> function) : owner(owner), function(std::move(function)) {}

  bool IsOrphaned() const { return owner && !IsAlive(*owner); }

  /// False when the job is over: its owner is gone, or the action threw, which is logged after `complaint`.
  bool Run(std::string_view complaint) const;

 private:
  std::optional<Ref<const Object>> owner;
  std::function<void()> function;
};

/// The kinds of job, as routines on the component that hosts them. Those with a bad argument log it and start nothing.
namespace Jobs {

RoutineHandle Schedule(Component& host, ScheduledAction action, float waitTime, bool useUnscaledTime);
RoutineHandle ScheduleFrames(Component& host, ScheduledAction action, int waitFrames);
RoutineHandle ScheduleEndOfFrame(Component& host, ScheduledAction action);
RoutineHandle RepeatByFrames(Component& host, ScheduledAction action, int frameInterval, bool runNow);
RoutineHandle RepeatBySeconds(Component& host, ScheduledAction action, float secondsInterval, bool runNow,
                              bool useUnscaledTime);

}  // namespace Jobs
}  // namespace kerflop::inline Lumenkit
