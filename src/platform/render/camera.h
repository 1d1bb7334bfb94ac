#pragma once

#include "platform/core/color.h"
#include "platform/scene/node.h"

namespace kerflop {

/// An orthographic view of the world, centred on its node.
class Camera : public Component {
 public:
  /// The enabled camera of the scene, if there is one.
  static Ref<Camera> Main();

  /// Half the visible height, in world units.
  float orthographicSize = 9;

  /// Its alpha is ignored.
  Color backgroundColor = kBlack;

  /// The part of the world that is visible.
  Rect View() const;

  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  void Describe(Fields& fields) override;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace kerflop
