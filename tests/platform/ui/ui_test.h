#pragma once

#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_test.h"

namespace kerflop {

/// A launch with a 1000 by 500 screen, on which one canvas unit is one pixel unless a test adds a scaler.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    options.width = 1000;
    options.height = 500;
  }

  template <class T = RectTransform>
  static T& Find(std::string_view path) {
    return *Scenes::Find(path)->Get<T>();
  }

  void Press(Vec2 point) {
    InputQueue::MouseDown(MouseButton::Primary, point);
    RunFrames();
  }
  void Release(Vec2 point) {
    InputQueue::MouseUp(MouseButton::Primary, point);
    RunFrames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return Distance(arg, Vec2(x, y)) < 0.01f;
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
  return Distance(arg.min, Vec2(left, bottom)) + Distance(arg.max, Vec2(right, top)) < 0.01f;
}

}  // namespace kerflop
