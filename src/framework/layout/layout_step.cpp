/*
 * Runs the subclass's LayOut at creation for a negative order, and otherwise through LWatcher,
 * scheduled at start.
 */
#include "framework/layout/layout_step.h"

#include "framework/scheduling/lwatcher.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void LayoutStep::Describe(Fields& fields) { fields.Add("order", order); }

void LayoutStep::onCreate() {
  if (order < 0) LayOut();
}

void LayoutStep::onStart() {
  // Order 0 is scheduled as well, not run directly from here.
  if (order >= 0) LWatcher::ScheduleFrames({*this, [this] { LayOut(); }}, order);
}

}  // namespace kerflop::inline Lumenkit
