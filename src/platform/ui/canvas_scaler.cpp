/*
 * Derives the canvas scale from the ratios of screen to reference size, one for each axis, blended
 * by powers.
 */
#include "platform/ui/canvas_scaler.h"

#include "platform/core/screen.h"
#include "platform/scene/fields.h"

namespace kerflop {

void CanvasScaler::Describe(Fields& fields) {
  fields.Add("referenceResolution", referenceResolution);
  fields.Add("mode", mode);
  fields.Add("match", match);
}

float CanvasScaler::Scale() const {
  const Vec2 ratio = ScreenOverReference();
  const float blend = EffectiveMatch();
  // On 3840 by 1080 with the default reference the ratios are 2 and 1, so a match of 0.5 gives
  // about 1.41.
  return std::pow(ratio.x, 1 - blend) * std::pow(ratio.y, blend);
}

float CanvasScaler::EffectiveMatch() const {
  if (mode == Mode::Match) return Clamp01(match);
  const Vec2 ratio = ScreenOverReference();
  // The smaller ratio wins, so the reference fits on both axes.
  return ratio.x < ratio.y ? 0 : 1;
}

// The floor of 1 avoids dividing by zero.
Vec2 CanvasScaler::ScreenOverReference() const { return Screen::Size() / glm::max(referenceResolution, Vec2(1)); }

}  // namespace kerflop
