#pragma once

#include "platform/core/math.h"

namespace kerflop {

/// The picture's size in real pixels. Screen points count from the bottom left.
class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Aspect() { return Width() / Height(); }
  static float DotsPerInch();

  /// The part that no notch or rounded corner hides.
  static Rect SafeArea();

  /// For the window to call when it changes. The size is at least one pixel each way.
  static void Resize(int width, int height, float pixelsPerPoint = 1);
};

}  // namespace kerflop
