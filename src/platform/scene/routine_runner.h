#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kerflop {

/// A routine under way, and the moment that it waits for.
class RoutineTask : public Object {
 public:
  RoutineTask(Component& owner, Routine routine);

  bool HasEnded() const;
  bool IsDue(bool atEndOfFrame) const;
  void Step();
  void Stop() { stopped = true; }

 private:
  Ref<Component> owner;
  std::uint32_t epoch;
  Routine routine;
  Wait::Kind waitKind = Wait::Kind::Frames;
  std::int64_t dueFrame = 0;
  double dueTime = 0;
  bool stopped = false;
};

/// Steps the routines of all components, in the order in which they were started.
class RoutineRunner {
 public:
  RoutineHandle Start(Component& owner, Routine routine);

  void StepFrame() { StepDue(false); }
  void StepEndOfFrame() { StepDue(true); }
  void DropEnded();

 private:
  void StepDue(bool atEndOfFrame);

  std::vector<std::unique_ptr<RoutineTask>> tasks;
};

}  // namespace kerflop
