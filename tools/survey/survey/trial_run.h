#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/core/math.h"

namespace kerflop {

/// One run to be tried.
struct TrialRun {
  std::string map = "map001";
  std::string vehicle = "default";  ///< Or a skin that brings its own ride.
  float strength = 1;
  int poseSteps = 0;  ///< Presses of the next-pose button.
  std::optional<float> ejectAfter;
  /// Real seconds, as are all times here. Slow motion stretches the end watch's limit of a minute of game time to
  /// about 80 of them.
  float patience = 100;
};

/// How it went.
struct TrialResult {
  int score = 0;
  int coins = 0;
  int bones = 0;
  int parts = 0;
  int damage = 0;
  float seconds = 0;
  bool ended = false;
  bool startedInTheGround = false;
  bool leftTheMap = false;
  float widestJointGap = 0;  ///< Between two limbs.
};

/// The box around the walls of the current map.
Rect MapBounds();

/// Sets the run up in a scene that has a run controller.
void PrepareTrial(Application& application, const TrialRun& trial);

/// Pushes what has been prepared and plays it out, calling `eachFrame` with the time since the push.
TrialResult PlayTrial(Application& application, const TrialRun& trial,
                      const std::function<void(float)>& eachFrame = {});

}  // namespace kerflop
