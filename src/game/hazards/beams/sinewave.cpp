/*
 * Rebuilds the line's points on each draw by sampling a sine evenly between the two x limits, with
 * a phase that moves on with scene time.
 */
#include "game/hazards/beams/sinewave.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop {

void Sinewave::Describe(Fields& fields) {
  fields.Add("points", points);
  fields.Add("amplitude", amplitude);
  fields.Add("frequency", frequency);
  fields.Add("xLimits", xLimits);
  fields.Add("movementSpeed", movementSpeed);
  fields.Add("radians", radians);
}

void Sinewave::Draw() {
  // At least 1, so the division below is never by zero, even when the template asks for one point.
  const int last = std::max(points - 1, 1);
  const float phase = Time::SinceSceneLoad() * movementSpeed;
  myLineRenderer->points.clear();
  for (int i = 0; i <= last; ++i) {
    const float x = Lerp(xLimits.x, xLimits.y, static_cast<float>(i) / static_cast<float>(last));
    myLineRenderer->points.emplace_back(x, amplitude * std::sin(phase + x * frequency * 2 * kPi));
  }
}

}  // namespace kerflop
