#pragma once

#include "framework/core/supporter.h"
#include "platform/ui/rect_transform.h"

namespace kerflop::inline Lumenkit {

/// One measure of a UI rectangle at a time. The four edges are insets from the anchor box. Setting NaN changes nothing.
class UIRectUtility {
 public:
  static float GetLeft(RectTransform& rt) { return rt.OffsetMin().x; }
  static float GetBottom(RectTransform& rt) { return rt.OffsetMin().y; }
  static float GetRight(RectTransform& rt) { return -rt.OffsetMax().x; }
  static float GetTop(RectTransform& rt) { return -rt.OffsetMax().y; }
  static float GetAnchoredX(RectTransform& rt) { return rt.AnchoredPosition().x; }
  static float GetAnchoredY(RectTransform& rt) { return rt.AnchoredPosition().y; }
  static float GetWidth(RectTransform& rt) { return rt.SizeDelta().x; }
  static float GetHeight(RectTransform& rt) { return rt.SizeDelta().y; }

  static void SetLeft(RectTransform& rt, float left) { rt.SetOffsetMin(WithX(rt.OffsetMin(), left)); }
  static void SetBottom(RectTransform& rt, float bottom) { rt.SetOffsetMin(WithY(rt.OffsetMin(), bottom)); }
  static void SetRight(RectTransform& rt, float right) { rt.SetOffsetMax(WithX(rt.OffsetMax(), -right)); }
  static void SetTop(RectTransform& rt, float top) { rt.SetOffsetMax(WithY(rt.OffsetMax(), -top)); }
  static void SetAnchoredX(RectTransform& rt, float x) { rt.SetAnchoredPosition(WithX(rt.AnchoredPosition(), x)); }
  static void SetAnchoredY(RectTransform& rt, float y) { rt.SetAnchoredPosition(WithY(rt.AnchoredPosition(), y)); }
  static void SetWidth(RectTransform& rt, float width) { rt.SetSizeDelta(WithX(rt.SizeDelta(), width)); }
  static void SetHeight(RectTransform& rt, float height) { rt.SetSizeDelta(WithY(rt.SizeDelta(), height)); }

 private:
  static Vec2 WithX(Vec2 v, float x) { return Supporter::alterMember(v, x); }
  static Vec2 WithY(Vec2 v, float y) { return Supporter::alterMember(v, Supporter::kKeep, y); }
};

}  // namespace kerflop::inline Lumenkit
