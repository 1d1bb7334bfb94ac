/*
 * Tweens one axis of a widget's anchored position through a getter and a setter. Each write takes
 * the other axis as it stands at that moment, so x and y can be tweened at once.
 */
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace kerflop {

Tween& Tweens::MoveAnchoredX(RectTransform& rect, float to, Pace pace) {
  const auto read = [&rect] { return rect.AnchoredPosition().x; };
  const auto write = [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
  return Property(rect, read, write, to, pace);
}

Tween& Tweens::MoveAnchoredY(RectTransform& rect, float to, Pace pace) {
  const auto read = [&rect] { return rect.AnchoredPosition().y; };
  const auto write = [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
  return Property(rect, read, write, to, pace);
}

}  // namespace kerflop
