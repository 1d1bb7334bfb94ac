#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
  float framesPerSecond = 90;
  /// Placed before the push, as the player places them.
  struct Prop {
    std::string ID;
    std::optional<Vec2> position;  ///< Else a slot of the map, or a free spot, drawn with `seed`.
  };
  std::uint64_t seed = 0;
  std::vector<Prop> props;
  std::optional<std::string> kit;
  std::optional<float> useKitAfter;  ///< Seconds after the push.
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
  float widestJointGap = 0;   ///< Between two limbs.
  std::string widestGapLimb;  ///< The limb whose hinge opened widest.
  float fastestSpin = 0;      ///< Of any limb, in degrees a second.
  float launchSpeed = 0;      ///< The rider's top speed in the first second after the push.
  bool kitUsed = false;
};

/// The box around the walls of the current map.
Rect MapBounds();

/// Varies a run in every way that a player could: frame rate, pose, ejection, traps placed on the map, and a gadget
/// used in flight, drawn from those named. The same seed always gives the same run.
TrialRun Varied(TrialRun trial, std::uint64_t seed, std::span<const std::string> props,
                std::span<const std::string> kits);

/// Sets the run up in a scene that has a run controller, and tells where the props went (none where no room was found).
std::vector<TrialRun::Prop> PrepareTrial(Application& application, const TrialRun& trial);

/// Pushes what has been prepared and plays it out, calling `eachFrame` with the time since the push.
TrialResult PlayTrial(Application& application, const TrialRun& trial,
                      const std::function<void(float)>& eachFrame = {});

}  // namespace kerflop
