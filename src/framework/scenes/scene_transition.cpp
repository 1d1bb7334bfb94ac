/*
 * Hands each setting of a transition to `Fields` under its member's name; a new member stays
 * unknown to `Fields` until it is added here.
 */
#include "framework/scenes/scene_transition.h"

#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void SceneTransition::Describe(Fields& fields) {
  fields.Add("showLoadingScreen", showLoadingScreen);
  fields.Add("destroyIndicatorAfterDone", destroyIndicatorAfterDone);
  fields.Add("delayBefore", delayBefore);
  fields.Add("delayAfter", delayAfter);
  fields.Add("estimatedTime", estimatedTime);
  fields.Add("minimumTime", minimumTime);
}

}  // namespace kerflop::inline Lumenkit
