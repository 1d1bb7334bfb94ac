/*
 * Turns the real time between frames into capped real time, scaled game time and physics steps
 * that are due. After each `Advance`, `NextPhysicsStep` is to be called until it gives false,
 * which also turns `Time::Delta` back from the physics step to the frame's own.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/launch.h"

namespace kerflop {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kMostStepsAFrame = 10;

Clock& TheClock() { return Launch::State<Clock>(); }

}  // namespace

void Clock::Advance(double realSeconds) {
  // A frame of 0.5 s counts as 0.1, so after a stall both clocks fall behind the wall clock.
  const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
  const double scaled = real * scale;
  realNow += real;
  now += scaled;
  realDelta = static_cast<float>(real);
  delta = static_cast<float>(scaled);
  // With steps of 0.02 s, a frame of 0.05 s makes 2.5 due: two run and the half is carried over.
  // Anything beyond ten is dropped, so slow physics cannot pile up work.
  stepsDue = std::min(stepsDue + scaled / physicsStep, kMostStepsAFrame);
  ++frame;
}

bool Clock::NextPhysicsStep() {
  inPhysicsStep = stepsDue >= 1;
  if (inPhysicsStep) stepsDue -= 1;
  return inPhysicsStep;
}

float Time::Now() { return static_cast<float>(TheClock().now); }
float Time::RealNow() { return static_cast<float>(TheClock().realNow); }
float Time::SinceSceneLoad() { return static_cast<float>(TheClock().now - TheClock().sceneLoadedAt); }
float Time::Delta() { return TheClock().inPhysicsStep ? TheClock().physicsStep : TheClock().delta; }
float Time::RealDelta() { return TheClock().realDelta; }
std::int64_t Time::FrameCount() { return TheClock().frame; }
float Time::Scale() { return TheClock().scale; }
float Time::PhysicsStep() { return TheClock().physicsStep; }
int Time::TargetFrameRate() { return TheClock().targetFrameRate; }

void Time::SetScale(float scale) {
  // Zero is allowed, and stops game time while real time goes on.
  if (std::isfinite(scale) && scale >= 0) TheClock().scale = scale;
}

void Time::SetPhysicsStep(float step) {
  // Zero is refused because `Advance` divides by the step.
  if (std::isfinite(step) && step > 0) TheClock().physicsStep = step;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > 0) TheClock().targetFrameRate = framesPerSecond;
}

std::int64_t Time::UtcSeconds() {
  if (const auto atLaunch = Launch::Options().utc) return *atLaunch + static_cast<std::int64_t>(TheClock().realNow);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace kerflop
