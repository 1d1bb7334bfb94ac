/*
 * Fits a sprite to the camera's orthographic view, less a padding on both sides of each axis. The
 * result multiplies the scale the node already has.
 */
#include "framework/layout/sprite_stretcher.h"

#include "framework/core/supporter.h"
#include "platform/core/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void SpriteStretcher::Describe(Fields& fields) {
  LayoutStep::Describe(fields);
  fields.Add("preserveAspect", preserveAspect);
  fields.Add("preserveAspectMode", preserveAspectMode);
  fields.Add("percentage", percentage);
  fields.Add("widthPadding", widthPadding);
  fields.Add("heightPadding", heightPadding);
}

void SpriteStretcher::LayOut() {
  const Vec2 sprite = Get<SpriteRenderer>()->Bounds().Size();
  if (sprite.x == 0 || sprite.y == 0) return;  // No scale makes it fill anything.

  const Vec2 view = Supporter::GetCameraOrthographicSize();
  // As a percentage, 10 on a view 20 units wide is 2 units a side, leaving 16 for the sprite.
  const Vec2 padding = view * Vec2(widthPadding, heightPadding) / (percentage ? Vec2(100) : Screen::Size());
  if (!percentage) {
    widthPadding = padding.x;
    heightPadding = padding.y;
  }

  Vec2 factors = (view - 2.0f * padding) / sprite;
  if (preserveAspect) {
    // With factors of 2 and 3, `FILL` scales both axes by 3 and `FIT` both by 2.
    const bool fills = preserveAspectMode == PreserveAspectMode::FILL;
    factors = Vec2(fills ? std::max(factors.x, factors.y) : std::min(factors.x, factors.y));
  }
  GetNode().SetLocalScale(GetNode().LocalScale() * factors);
}

}  // namespace kerflop::inline Lumenkit
