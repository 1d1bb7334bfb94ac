#pragma once

#include <cstdint>

namespace kerflop {

/// The frame clock, in seconds since launch. Game time is real time multiplied by the time scale.
class Time {
 public:
  static float Now();
  static float RealNow();
  static float SinceSceneLoad();

  /// The game time that this frame covers; inside a physics step, that step's.
  static float Delta();
  static float RealDelta();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  /// The game time that one physics step covers.
  static float PhysicsStep();
  static void SetPhysicsStep(float step);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Whole seconds since 1970.
  static std::int64_t UtcSeconds();
};

/// Takes `frames` frames of game time (or, inside a physics step, steps) off a countdown that is kept by hand, and
/// gives what is left. For a countdown that runs only in some frames, or that more time may be added to, where a
/// routine would hide the order of the frame's work; anything that simply waits is plainer as a routine.
inline float CountDown(float& seconds, int frames = 1) { return seconds -= static_cast<float>(frames) * Time::Delta(); }

/// The engine's side of `Time`: the launch state that the main loop winds on.
struct Clock {
  /// Starts a frame. A long stall is clamped, not caught up.
  void Advance(double realSeconds);

  /// True for each physics step that is due in this frame; the step lasts until the next call.
  bool NextPhysicsStep();

  double now = 0;
  double realNow = 0;
  double sceneLoadedAt = 0;
  float delta = 0;
  float realDelta = 0;
  std::int64_t frame = 0;
  float scale = 1;
  float physicsStep = 0.02f;
  int targetFrameRate = 60;
  bool inPhysicsStep = false;

  /// How far the frame is past the last physics step. Counted in steps, not seconds, so that motion stays smooth when
  /// the length of the step changes.
  double stepsDue = 0;
};

}  // namespace kerflop
