/*
 * Insets a rectangle by the margins between the screen and its safe area, converted from pixels to
 * canvas units through the top-level node's scaler. Without a RectTransform or a CanvasScaler it
 * logs and changes nothing.
 */
#include "framework/layout/safe_area_setter.h"

#include "framework/core/contemplator.h"
#include "framework/core/transform_utility.h"
#include "framework/core/ui_rect_utility.h"
#include "platform/core/screen.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas_scaler.h"

namespace kerflop::inline Lumenkit {

void SafeAreaSetter::Describe(Fields& fields) {
  fields.Add("top", top);
  fields.Add("bottom", bottom);
  fields.Add("left", left);
  fields.Add("right", right);
}

void SafeAreaSetter::onCreate() {
  const Ref<RectTransform> rect = Get<RectTransform>();
  if (!rect) return Contemplator::I("SafeAreaSetter was unable to find RectTransform.");
  const Ref<CanvasScaler> scaler = TransformUtility::GetLowestAncestor(GetNode()).Get<CanvasScaler>();
  if (!scaler) return Contemplator::I("SafeAreaSetter was unable to find CanvasScaler.");

  const Vec2 reference = scaler->referenceResolution;
  const Vec2 canvasSize = Supporter::GetCanvasReferencedSize(reference.x, reference.y, scaler->EffectiveMatch());
  // Pixels per canvas unit on each axis: 1080 pixels over 540 units give 2, so a margin of 60
  // pixels becomes 30 units.
  const Vec2 pixelsPerUnit = Screen::Size() / canvasSize;
  const Vec2 lowerInsets = Screen::SafeArea().min / pixelsPerUnit;
  // Measured back from the far corner: a height of 2400 with a safe maximum of 2310 leaves 90
  // pixels.
  const Vec2 upperInsets = (Screen::Size() - Screen::SafeArea().max) / pixelsPerUnit;

  // With the anchors on the parent's corners, the offsets below count from its edges, and an edge
  // that was not chosen gets 0 and lies on the parent's.
  rect->SetAnchors(Vec2(0), Vec2(1));
  UIRectUtility::SetLeft(*rect, left ? lowerInsets.x : 0);
  UIRectUtility::SetRight(*rect, right ? upperInsets.x : 0);
  UIRectUtility::SetTop(*rect, top ? upperInsets.y : 0);
  UIRectUtility::SetBottom(*rect, bottom ? lowerInsets.y : 0);
}

}  // namespace kerflop::inline Lumenkit
