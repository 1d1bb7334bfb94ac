/*
 * Decides when a node copies from its target, while the subclasses' CopyFrom decides what.
 * Creation, start, frames and a scheduled call all lead to Update, and their settings are
 * independent, so one hook can copy at several moments.
 */
#include "framework/layout/pose_hooks.h"

#include "framework/scheduling/lwatcher.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void PoseHook::Describe(Fields& fields) {
  fields.Add("target", target);
  fields.Add("updateAtAwake", updateAtAwake);
  fields.Add("updateAtStart", updateAtStart);
  fields.Add("updateEveryFrame", updateEveryFrame);
  fields.Add("updateAtIthFrameAfterStart", updateAtIthFrameAfterStart);
}

void PoseHook::onCreate() {
  if (updateAtAwake) Update();
  // The target is checked at creation, so one that is assigned later gets no delayed copy, though
  // onStart and onFrame will use it.
  if (target && updateAtIthFrameAfterStart > 0) {
    LWatcher::ScheduleFrames({*this, [this] { Update(); }}, updateAtIthFrameAfterStart);
  }
}

void PoseHook::onStart() {
  if (updateAtStart) Update();
}

void PoseHook::onFrame() {
  if (updateEveryFrame) Update();
}

void PoseHook::Update() {
  // An unset target makes an update do nothing, so the callers need not check.
  if (target) CopyFrom(*target);
}

void PositionHook::Describe(Fields& fields) {
  PoseHook::Describe(fields);
  fields.Add("delta", delta);
}

void RotationHook::Describe(Fields& fields) {
  PoseHook::Describe(fields);
  fields.Add("delta", delta);
}

void ScaleHook::Describe(Fields& fields) {
  PoseHook::Describe(fields);
  fields.Add("ratio", ratio);
}

}  // namespace kerflop::inline Lumenkit
