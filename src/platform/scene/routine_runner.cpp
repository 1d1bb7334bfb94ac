/*
 * Runs coroutines in steps. Starting one takes its first step at once; after each step the task
 * notes the frame and time at which its latest wait is over, and a later pass resumes it when both
 * have come. Ended tasks stay in the list, skipped, until `DropEnded` removes them.
 */
#include "platform/scene/routine_runner.h"

#include "platform/core/clock.h"
#include "platform/core/faults.h"
#include "platform/core/launch.h"
#include "platform/scene/node.h"

namespace kerflop {
namespace {

// So that a wait of a whole number of frames does not miss its frame by a rounding error.
constexpr double kTimeSlack = 1e-6;

double NowFor(Wait::Kind kind, const Clock& clock) { return kind == Wait::Kind::RealTime ? clock.realNow : clock.now; }

}  // namespace

RoutineHandle::operator bool() const { return task && !task->HasEnded(); }

void RoutineHandle::Stop() {
  if (task) task->Stop();
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), epoch(owner.routineEpoch), routine(std::move(routine)) {}

// A change of the owner's `routineEpoch` ends every routine started before it, without a search
// for them.
bool RoutineTask::HasEnded() const { return stopped || !IsAlive(owner) || owner->routineEpoch != epoch; }

bool RoutineTask::IsDue(bool atEndOfFrame) const {
  // Each pass takes only its own kind of wait, so an `EndOfFrame` wait begun during a frame can be
  // over at the end of that same frame.
  if (atEndOfFrame != (waitKind == Wait::Kind::EndOfFrame) || HasEnded()) return false;
  const Clock& clock = Launch::State<Clock>();
  return atEndOfFrame || (clock.frame >= dueFrame && NowFor(waitKind, clock) + kTimeSlack >= dueTime);
}

void RoutineTask::Step() {
  const bool survived = Guarded(owner.Get(), [this] { routine.frame.resume(); });
  // `unhandled_exception` rethrows, which leaves the coroutine at its end; it must not be resumed
  // after that.
  if (!survived || routine.frame.done()) return Stop();

  const Clock& clock = Launch::State<Clock>();
  const Wait& wait = routine.frame.promise().wait;
  const bool countsFrames = wait.kind == Wait::Kind::Frames;
  waitKind = wait.kind;
  // `Frames(3)` awaited in frame 10 is due in frame 13, and `Frames(0)` in frame 11. Timed waits
  // also get the next frame as their earliest.
  dueFrame = clock.frame + (countsFrames ? std::max<std::int64_t>(1, std::llround(wait.amount)) : 1);
  dueTime = countsFrames ? 0 : NowFor(waitKind, clock) + wait.amount;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.GetNode().IsActive()) return {};
  // The task has its own allocation, so this reference holds even when the first step starts more
  // routines and the list grows.
  RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
  task.Step();
  return RoutineHandle(task);
}

void RoutineRunner::StepDue(bool atEndOfFrame) {
  // Steps may start more routines. Those have had their first step, and wait for the next pass.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): as said
    if (tasks[i]->IsDue(atEndOfFrame)) tasks[i]->Step();
  }
}

void RoutineRunner::DropEnded() {
  // Destroys the coroutines with their locals. It must not run during a pass, which goes by index
  // and a count taken at its start.
  std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace kerflop
